/*
 * Counts references and live objects with plain integers, without locking.
 */
#include "engine/core/Ref.h"

#include <cassert>

#include "engine/core/AutoreleasePool.h"

namespace engine {

namespace {
long g_liveObjects = 0;
}

Ref::Ref() {
    ++g_liveObjects;
}

Ref::~Ref() {
    --g_liveObjects;
}

void Ref::retain() {
    assert(refCount_ > 0);
    ++refCount_;
}

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) {
        // The object is gone after this, so nothing may touch a member afterwards.
        delete this;
    }
}

// The count stays unchanged here; the pool's later release() drops it.
Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

long Ref::liveObjectCount() {
    return g_liveObjects;
}

}  // namespace engine
