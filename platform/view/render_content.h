// What a game hands the renderer beside its scenes: the poses of its animated models and the colours
// of its portrait sprites.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/anim/pose_library.h"
#include "engine/core/math/color.h"

namespace platform {

struct RenderContent {
  const engine::PoseLibrary* poses = nullptr;                        // none: every model stands as built
  std::map<std::string, engine::Color, std::less<>> portraitColors;  // by sprite name
};

}  // namespace platform
