// UIEvent: an ordered list of listeners, as a widget's onClick or onValueChanged holds. Listeners run in
// the order they were added. Copying a widget copies its listeners; Refs they capture are redirected
// into the copy by Instantiate, raw pointers are not, so capture Refs.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Runs every listener present when the call starts, even if one of them changes the list or hides
  // the widget: the list is the game's sequence of handlers.
  void Invoke(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot)
      if (l) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
