#include "engine/anim/pose_library.h"

namespace engine {

std::span<const PoseKey> PoseLibrary::OwnKeys(std::string_view state) const {
  if (auto it = states.find(state); it != states.end()) return it->second;
  return {};
}

std::span<const PoseKey> PoseLibrary::KeysFor(std::string_view state) const {
  if (auto keys = OwnKeys(state); !keys.empty()) return keys;
  // Order matters: with "Run" listed before "RunFast", the state "RunFast2" borrows from "Run".
  for (const Family& f : families)
    if (state.starts_with(f.prefix)) return OwnKeys(f.standIn);
  return OwnKeys(fallback);
}

}  // namespace engine
