// Internal to engine/core: the map from template objects to their copies during Instantiate.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/object.h"

namespace engine {

class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  // Reserves the identity the copy of `original` will take.
  void Reserve(const Object& original) {
    map_.emplace(original.refBlock().get(), std::make_shared<ref_detail::Block>());
  }
  std::shared_ptr<ref_detail::Block> Find(const ref_detail::Block* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }
  static CloneContext* Current();

 private:
  std::unordered_map<const ref_detail::Block*, std::shared_ptr<ref_detail::Block>> map_;
  CloneContext* previous_;
};

}  // namespace engine
