#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Owning pointer to a Ref: retains what it points to, releases it when it
// lets go. Copying retains again; moving hands the reference over.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : ptr_(object) { retainPtr(); }
    RefPtr(const RefPtr& other) : ptr_(other.ptr_) { retainPtr(); }
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : ptr_(other.get()) {
        retainPtr();
    }
    ~RefPtr() { releasePtr(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.ptr_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releasePtr();
            ptr_ = std::exchange(other.ptr_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    // Points at `object` (retained) and releases the previous one.
    void reset(T* object = nullptr) {
        if (object != nullptr) {
            object->retain();
        }
        releasePtr();
        ptr_ = object;
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const RefPtr& other) const { return ptr_ == other.ptr_; }
    bool operator==(const T* other) const { return ptr_ == other; }

  private:
    void retainPtr() {
        if (ptr_ != nullptr) {
            ptr_->retain();
        }
    }
    void releasePtr() {
        if (ptr_ != nullptr) {
            ptr_->release();
        }
    }

    T* ptr_ = nullptr;
};

}  // namespace engine
