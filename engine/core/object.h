// Object: the base of GameObject and Component, and Ref<T>, the weak handle that reads null once its
// target is destroyed. Keep a Ref (never a raw pointer) in anything that lives across frames.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace ref_detail {
// Shared by every Ref to one object; the object clears `target` when it dies.
struct Block {
  Object* target = nullptr;
};
// While a template tree is being copied, Refs into the template are redirected to the copy.
std::shared_ptr<Block> Remap(const std::shared_ptr<Block>& block);
}  // namespace ref_detail

class Object {
 public:
  Object();
  // Copying an object (only done by Instantiate) gives the copy its own identity; inside a copy of a
  // template tree it takes the identity Refs to the original are redirected to.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<ref_detail::Block>& refBlock() const { return block_; }

 private:
  friend class World;
  void TakeIdentity(std::shared_ptr<ref_detail::Block> block);
  std::shared_ptr<ref_detail::Block> block_;
  uint64_t id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                             // NOLINT(google-explicit-constructor)
  Ref(T* target) : block_(target ? target->refBlock() : nullptr) {}  // NOLINT
  Ref(const Ref& o) : block_(ref_detail::Remap(o.block_)) {}
  Ref(Ref&& o) noexcept = default;
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : block_(ref_detail::Remap(o.rawBlock())) {}  // NOLINT
  Ref& operator=(const Ref& o) {
    block_ = ref_detail::Remap(o.block_);
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept = default;
  Ref& operator=(T* target) {
    block_ = target ? target->refBlock() : nullptr;
    return *this;
  }

  T* get() const { return block_ && block_->target ? static_cast<T*>(block_->target) : nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "dereferenced a null or destroyed Ref");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(const T* p) const { return get() == p; }

  const std::shared_ptr<ref_detail::Block>& rawBlock() const { return block_; }

 private:
  std::shared_ptr<ref_detail::Block> block_;
};

}  // namespace engine
