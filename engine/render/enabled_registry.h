// The components of one kind that are enabled on shown objects, kept by the components' own OnEnable /
// OnDisable (and destructor, for a world torn down quietly), so the renderer and the camera look-up read
// them without scanning every component of the scene each frame. In creation order, as a scan lists them.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class EnabledRegistry {
 public:
  static const std::vector<T*>& All() { return list_; }
  static void Add(T* c) {
    const auto at = std::upper_bound(list_.begin(), list_.end(), c, [](const T* a, const T* b) {
      return a->GetInstanceID() < b->GetInstanceID();
    });
    if (at == list_.begin() || *(at - 1) != c) list_.insert(at, c);
  }
  static void Remove(T* c) {
    const auto at = std::find(list_.begin(), list_.end(), c);
    if (at != list_.end()) list_.erase(at);
  }

 private:
  static inline std::vector<T*> list_;
};

}  // namespace engine
