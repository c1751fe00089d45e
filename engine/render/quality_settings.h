// QualitySettings: the graphics quality level, 0 (lowest) to levelCount() - 1. The client reads it to
// pick its render presets.
#pragma once

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
 public:
  static const std::vector<std::string>& names();  // one per level, lowest first
  static int levelCount() { return static_cast<int>(names().size()); }
  static int GetQualityLevel();
  // A level outside 0..levelCount()-1 logs and changes nothing.
  static void SetQualityLevel(int level);
};

}  // namespace engine
