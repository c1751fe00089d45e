/*
 * Keeps one process-wide level, starting at the lowest; an index outside the name list is refused,
 * so the stored level can index names() directly.
 */
#include "engine/render/quality_settings.h"

#include "engine/core/log.h"

namespace engine {

namespace {
int g_level = 0;
}

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> kNames{"Low", "Medium", "High"};
  return kNames;
}

int QualitySettings::GetQualityLevel() { return g_level; }

void QualitySettings::SetQualityLevel(int level) {
  if (level < 0 || level >= levelCount()) {
    Log::Warning("quality level ", level, " does not exist; kept ", g_level);
    return;
  }
  g_level = level;
}

}  // namespace engine
