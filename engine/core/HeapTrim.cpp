/*
 * Wraps two glibc heap controls; with other C libraries releaseFreePages() still counts its runs,
 * but neither call touches the heap.
 */
#include "engine/core/HeapTrim.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {
unsigned long g_runs = 0;
}

void HeapTrim::releaseFreePages() {
    ++g_runs;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void HeapTrim::shareOneArena() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

unsigned long HeapTrim::runs() {
    return g_runs;
}

}  // namespace engine
