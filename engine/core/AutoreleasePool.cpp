#include "engine/core/AutoreleasePool.h"

#include "engine/core/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    // Never destroyed: objects may still be pooled at process exit.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::add(Ref* object) {
    if (object != nullptr) {
        objects_.push_back(object);
    }
}

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        draining_.swap(objects_);
        for (Ref* object : draining_) {
            object->release();
        }
        draining_.clear();
    }
}

}  // namespace engine
