// AudioClip: a sound asset by name. Sources share clips by std::shared_ptr; the backend loads the
// samples by name.
#pragma once

#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds at pitch 1
};

}  // namespace engine
