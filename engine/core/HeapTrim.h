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
    // Makes every thread allocate from one shared heap. By default each
    // thread that allocates (the picture and sound decoders, the driver's
    // own) gets a heap of its own, and the blocks freed there stay resident
    // and unusable by the others: about 2 MiB in a window. The threads
    // allocate little besides the pictures and sounds they decode, so
    // sharing costs no measurable time. Call before starting threads.
    static void shareOneArena();
    // How many times releaseFreePages has run (for tests).
    static unsigned long runs();
};

}  // namespace engine
