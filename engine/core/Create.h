#pragma once

#include <utility>

namespace engine {

// Builds a T, runs `init(args...)` and returns it autoreleased; a failed
// init deletes it and yields nullptr. Every engine `create()` goes this way.
template <class T, class... A>
T* create(A&&... args) {
    T* object = new T();
    if (!object->init(std::forward<A>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
