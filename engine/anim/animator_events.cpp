// Animator: event handlers and the dispatch of the events a step crossed.
#include <algorithm>

#include "engine/anim/animator.h"

namespace engine {

void Animator::AddEventHandler(std::string function, Component& owner, EventHandler handler) {
  auto& list = handlers_[std::move(function)];
  if (!dispatching_) std::erase_if(list, [](const Handler& h) { return !h.call || (h.owned && !h.owner); });
  list.push_back({Ref<Component>(&owner), true, std::make_shared<EventHandler>(std::move(handler))});
}

void Animator::AddEventHandler(std::string function, EventHandler handler) {
  handlers_[std::move(function)].push_back(
      {nullptr, false, std::make_shared<EventHandler>(std::move(handler))});
}

void Animator::RemoveEventHandlers(const Component& owner) {
  for (auto& [name, list] : handlers_) {
    if (dispatching_) {
      for (Handler& h : list)
        if (h.owned && h.owner == &owner) h.call.reset();
    } else {
      std::erase_if(list, [&](const Handler& h) { return h.owned && h.owner == &owner; });
    }
  }
}

void Animator::Dispatch() {
  if (pending_.empty()) return;
  // Source and destination of a fade each collect in time order; merge them by when they happened.
  std::sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
    return a.offset != b.offset ? a.offset < b.offset : a.order < b.order;
  });
  // Handlers may replace the controller; keep the events they are reading alive.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  std::vector<Pending> events = std::move(pending_);
  pending_.clear();

  dispatching_ = true;
  for (const Pending& p : events) {
    const AnimationEvent& e = *p.event;
    bool taken = false;
    auto it = handlers_.find(e.functionName);
    if (it != handlers_.end()) {
      // Map nodes stay put when handlers add names; the list may grow, so index it afresh.
      std::vector<Handler>& list = it->second;
      for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].call || (list[i].owned && !list[i].owner)) continue;
        std::shared_ptr<EventHandler> call = list[i].call;
        taken = true;
        (*call)(e);
      }
    }
    if (!taken)
      WarnOnce("event:" + e.functionName, "no handler takes animation event '" + e.functionName +
                                              "' (state '" +
                                              keep->states()[static_cast<size_t>(p.state)].name + "')");
  }
  dispatching_ = false;
  pending_ = std::move(events);  // keep its buffer for the next step
  pending_.clear();
}

}  // namespace engine
