#pragma once

// The generated resource tree of the build (SUNNYWARD_RESOURCE_ROOT) as the game sees it.
class PackagedTree {
  public:
    // Points the file lookup at the tree with the game's search paths, and empties the
    // texture cache so that no picture of an earlier test is reused.
    static void use();
};
