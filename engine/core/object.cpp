/*
 * Gives each object an id and a shared block pointing back to it, through which Refs find it or
 * see that it is gone. While a CloneContext is current, copied objects and Refs use the blocks it
 * maps, so links inside a copied tree lead to the copy.
 */
#include "engine/core/object.h"

#include "engine/core/clone_context.h"

namespace engine {

namespace {
uint64_t g_nextId = 1;
}

namespace ref_detail {
std::shared_ptr<Block> Remap(const std::shared_ptr<Block>& block) {
  if (!block) return block;
  if (CloneContext* ctx = CloneContext::Current()) {
    if (auto mapped = ctx->Find(block.get())) return mapped;
  }
  return block;
}
}  // namespace ref_detail

Object::Object() : block_(std::make_shared<ref_detail::Block>()), id_(g_nextId++) { block_->target = this; }

Object::Object(const Object& other) : id_(g_nextId++) {
  CloneContext* ctx = CloneContext::Current();
  block_ = ctx ? ctx->Find(other.block_.get()) : nullptr;
  if (!block_) block_ = std::make_shared<ref_detail::Block>();
  block_->target = this;
}

void Object::TakeIdentity(std::shared_ptr<ref_detail::Block> block) {
  if (block_->target == this) block_->target = nullptr;
  block_ = std::move(block);
  block_->target = this;
}

Object::~Object() {
  // Another object may have taken over this block through TakeIdentity; its target must then stay.
  if (block_->target == this) block_->target = nullptr;
}

}  // namespace engine
