#pragma once

namespace engine {

// Base of every engine object: an intrusive reference count. A new object
// starts with one reference, owned by its creator; `release` at zero deletes.
// Objects are single-threaded (main thread only).
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    // Hands one reference to the autorelease pool, which releases it when the
    // director drains the pool at the end of the frame.
    Ref* autorelease();
    unsigned referenceCount() const { return refCount_; }

    // Number of Ref objects alive right now; lets tests prove that a torn
    // down scene leaves nothing behind.
    static long liveObjectCount();

  protected:
    Ref();
    virtual ~Ref();

  private:
    unsigned refCount_ = 1;
};

}  // namespace engine
