// How the game refers to anything that the engine owns.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>

namespace osprel {

// Stops the unit, step list or hook that is running. The engine reports it and the game goes on.
[[noreturn]] void raiseFault(std::string_view text);

// Something that handles can name.
class Referent {
 public:
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;
  virtual ~Referent() = default;

  // For the engine: empties every handle to this, ahead of its destruction.
  void expire() { life_.reset(); }

 protected:
  Referent() = default;

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<const bool> life_ = std::make_shared<const bool>();
};

// Reads false when it names nothing, or when what it named is gone. Going through it then is a
// fault.
template <class T>
class Handle {
 public:
  constexpr Handle() = default;
  Handle(T& target) : target_(&target), life_(static_cast<const Referent&>(target).life_) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
      : target_(other.get()), life_(other.life_) {}

  explicit operator bool() const { return !life_.expired(); }
  T* get() const { return *this ? target_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) raiseFault("went through an empty handle");
    return target_;
  }

  // The same thing as a more special kind; empty when it is of another.
  template <class U>
  Handle<U> as() const {
    auto* special = dynamic_cast<U*>(get());
    return special ? Handle<U>(*special) : Handle<U>();
  }

  template <class U>
  bool operator==(const Handle<U>& other) const {
    return get() == other.get();
  }

 private:
  template <class>
  friend class Handle;

  T* target_ = nullptr;
  std::weak_ptr<const bool> life_;
};

}  // namespace osprel
