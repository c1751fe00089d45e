// PostProfile: a post-processing volume and the screen effects of its profile. An effect the profile
// lacks is not drawn at all; TryGet says whether it is there:
//   if (auto* bloom = volume->TryGet<Bloom>()) bloom->active = false;
#pragma once

#include <optional>
#include <tuple>

#include "engine/core/component.h"
#include "engine/render/enabled_registry.h"
#include "engine/render/post_effects.h"

namespace engine {

class PostProfile : public Behaviour<PostProfile> {
 public:
  bool isGlobal = true;  // applies everywhere, not only inside the volume's bounds
  float weight = 1.0f;   // 0..1 blend of the whole profile

  // Listed for the renderer while enabled and shown (enabled_registry.h).
  void OnEnable() override { EnabledRegistry<PostProfile>::Add(this); }
  void OnDisable() override { EnabledRegistry<PostProfile>::Remove(this); }
  ~PostProfile() override { EnabledRegistry<PostProfile>::Remove(this); }

  // The effect of type T in the profile, or nullptr.
  template <class T>
  T* TryGet() {
    auto& slot = std::get<std::optional<T>>(effects_);
    return slot ? &*slot : nullptr;
  }
  template <class T>
  const T* TryGet() const {
    const auto& slot = std::get<std::optional<T>>(effects_);
    return slot ? &*slot : nullptr;
  }
  // Puts T in the profile (keeping it if already there) and returns it.
  template <class T>
  T& Add() {
    auto& slot = std::get<std::optional<T>>(effects_);
    if (!slot) slot.emplace();
    return *slot;
  }
  template <class T>
  void Remove() {
    std::get<std::optional<T>>(effects_).reset();
  }

 private:
  std::tuple<std::optional<ToneMapping>, std::optional<ShadowsMidtonesHighlights>,
             std::optional<WhiteBalance>, std::optional<SplitToning>, std::optional<Bloom>,
             std::optional<Vignette>, std::optional<MotionBlur>, std::optional<DepthOfField>>
      effects_;
};

}  // namespace engine
