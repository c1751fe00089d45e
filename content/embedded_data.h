// Data files of content/data/, compiled into the library (see content/CMakeLists.txt).
#pragma once

#include <string_view>

namespace content::embedded {

// content/data/fighter_animator.json
std::string_view FighterAnimatorJson();

}  // namespace content::embedded
