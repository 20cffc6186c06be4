#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds the references handed over by `Ref::autorelease` and gives each one
// back when drained. The director drains it after every frame.
class AutoreleasePool {
  public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases every pooled reference. Objects autoreleased while draining
    // (by destructors) are released in the same call.
    void drain();
    size_t size() const { return objects_.size(); }

  private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

}  // namespace engine
