#pragma once
// Members whose copy differs from a plain copy, so that the classes holding them can keep the
// compiler's member-by-member copy and swap (see ItemOf in Item.h) and still say what a copy takes.

#include <cstddef>
#include <memory>
#include <utility>

namespace Morrowfell {

// A member that a copy of its holder does not take, while a move (and so a swap) carries it: a copy
// starts from T{} and a copy assignment resets it to T{}. Reads and writes like a T.
template <class T>
class NotCopied {
 public:
  NotCopied() = default;
  NotCopied(T value) : value_(std::move(value)) {}
  NotCopied(const NotCopied&) : value_() {}
  NotCopied(NotCopied&&) = default;
  NotCopied& operator=(const NotCopied&) {
    value_ = T();
    return *this;
  }
  NotCopied& operator=(NotCopied&&) = default;
  NotCopied& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }

  operator const T&() const { return value_; }
  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

// A shared object that the holder owns alone for copying: a copy of the holder gets its own copy of
// the object (an empty pointer stays empty), so editing a copy never changes the original; a move
// (and so a swap) carries the pointer. Reads like the std::shared_ptr it holds.
template <class T>
class DeepCopied {
 public:
  DeepCopied() = default;
  DeepCopied(std::shared_ptr<T> object) : object_(std::move(object)) {}
  DeepCopied(const DeepCopied& other) : object_(other.object_ ? std::make_shared<T>(*other.object_) : nullptr) {}
  DeepCopied(DeepCopied&&) = default;
  DeepCopied& operator=(const DeepCopied& other) {
    if (this != &other) object_ = DeepCopied(other).object_;
    return *this;
  }
  DeepCopied& operator=(DeepCopied&&) = default;

  operator std::shared_ptr<T>() const { return object_; }
  T& operator*() const { return *object_; }
  T* operator->() const { return object_.get(); }
  explicit operator bool() const { return object_ != nullptr; }
  void reset() { object_.reset(); }
  friend bool operator==(const DeepCopied& held, std::nullptr_t) { return held.object_ == nullptr; }

 private:
  std::shared_ptr<T> object_;
};

}  // namespace Morrowfell
