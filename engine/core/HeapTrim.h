#pragma once

namespace engine {

// Gives the pages of freed memory back to the system. The C library keeps
// freed blocks for reuse, and once a scene with many pictures and sounds has
// gone, the holes it leaves between blocks still in use stay resident for
// the rest of the run. The director asks for this a little after a scene
// has ended. Does nothing where the C library cannot do it.
class HeapTrim {
  public:
    static void releaseFreePages();
    // How many times releaseFreePages has run (for tests).
    static unsigned long runs();
};

}  // namespace engine
