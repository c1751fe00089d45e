/*
 * Runs each ad as a small state machine stepped by BeginFrame. Load and Show only set a state and
 * restart the clock; later ticks finish the loading, then lead from Opening through Watching to
 * Rewarded, raising the events on the way. Closing raises its event at once. Callers own the ads
 * and the service keeps plain pointers, so an ad registers when built, unregisters in Detach and
 * is looked up by id wherever it may have gone.
 */
#include "engine/services/house_ads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/services/house_ad_overlay_internal.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

class HouseAdService::HouseAd : public RewardedAd {
 public:
  enum class State { Idle, Loading, Loaded, Opening, Watching, Rewarded, Spent, Failed };

  HouseAd(HouseAdService* service, std::string adUnitId, int id)
      : service_(service), adUnitId_(std::move(adUnitId)), id_(id) {
    service_->ads_.push_back(this);
  }
  ~HouseAd() override { Detach(); }

  void Load(const AdRequest&) override {
    if (state_ != State::Idle) return;
    state_ = State::Loading;
    clock_ = 0.0f;
  }
  bool IsLoaded() const override { return state_ == State::Loaded; }
  void Show() override {
    if (state_ != State::Loaded || !service_) return;
    state_ = State::Opening;
    clock_ = 0.0f;
    HouseAdService* service = service_;
    // The button can outlast the ad by a frame, so the callback holds the id, not the ad; Find
    // gives null once it is gone.
    const int id = id_;
    overlay_ = BuildHouseAdOverlay([service, id] {
      if (HouseAd* ad = service->Find(id)) ad->Close();
    });
    ShowCountdown();
  }

  // One frame of unscaled time; raises at most one event, as the last thing it does.
  void Tick(float dt) {
    // Only ads in ads_ are ticked, and Detach takes an ad out as it clears service_, so service_
    // is set here.
    const HouseAdSettings& s = service_->settings_;
    switch (state_) {
      case State::Loading:
        clock_ += dt;
        // With 1.5 seconds to load and ticks of 0.5, the third tick finishes.
        if (clock_ < s.loadSeconds) return;
        state_ = adUnitId_.empty() ? State::Failed : State::Loaded;
        Raise(state_ == State::Loaded ? RewardedAdEvent::Loaded : RewardedAdEvent::FailedToLoad);
        return;
      case State::Opening:
        // Opened waits for a tick so that it is not raised inside Show; this tick's time is not
        // counted as watching.
        state_ = State::Watching;
        Raise(RewardedAdEvent::Opened);
        return;
      case State::Watching:
        clock_ += dt;
        ShowCountdown();
        if (clock_ < s.watchSeconds) return;
        state_ = State::Rewarded;
        // The clock is reused for the delay before the ad closes by itself.
        clock_ = 0.0f;
        Raise(RewardedAdEvent::RewardEarned);
        return;
      case State::Rewarded:
        clock_ += dt;
        if (s.closeAfterSeconds >= 0.0f && clock_ >= s.closeAfterSeconds) Close();
        return;
      default:
        return;
    }
  }

  bool onScreen() const {
    return state_ == State::Opening || state_ == State::Watching || state_ == State::Rewarded;
  }
  GameObject* overlay() const { return overlay_.get(); }
  int id() const { return id_; }

  void Close() {
    if (!onScreen()) return;
    // Spent comes first, so a Closed handler that closes the ad again finds it off screen and gets
    // no second event.
    state_ = State::Spent;
    RemoveOverlay();
    Raise(RewardedAdEvent::Closed);
  }

  // The ad or its service goes: no more events. The overlay is left to the service, which removes it
  // on the main loop: an ad may go while the world is tearing objects down.
  void Detach() {
    if (service_) {
      if (overlay_) service_->orphans_.push_back(overlay_);
      std::erase(service_->ads_, this);
    }
    overlay_ = nullptr;
    // Marks the ad as detached: when the service goes first, the ad's own destructor runs Detach
    // again and finds nothing to unregister.
    service_ = nullptr;
    state_ = State::Spent;
  }

 private:
  void ShowCountdown() {
    if (!overlay_) return;
    const float left = service_->settings_.watchSeconds - clock_;
    // Rounded up, so 0.8 seconds left still reads 1 and zero appears only when the time is over.
    SetHouseAdCountdown(*overlay_, left > 0.0f ? static_cast<int>(std::ceil(left)) : 0);
  }
  void RemoveOverlay() {
    if (overlay_) Destroy(overlay_.get());
    overlay_ = nullptr;
  }

  HouseAdService* service_;
  std::string adUnitId_;
  int id_;
  State state_ = State::Idle;
  float clock_ = 0.0f;
  Ref<GameObject> overlay_;
};

HouseAdService::HouseAdService(HouseAdSettings settings) : settings_(settings) {}

// Each Detach removes its ad from the list, which ends the loop, and may add an overlay for
// RemoveOrphans to clear.
HouseAdService::~HouseAdService() {
  while (!ads_.empty()) ads_.back()->Detach();
  RemoveOrphans();
}

void HouseAdService::RemoveOrphans() {
  // Objects already gone read as null.
  for (const Ref<GameObject>& overlay : orphans_)
    if (overlay && World::CurrentOrNull()) Destroy(overlay.get());
  orphans_.clear();
}

std::unique_ptr<RewardedAd> HouseAdService::CreateRewardedAd(const std::string& adUnitId) {
  return std::make_unique<HouseAd>(this, adUnitId, nextId_++);
}

HouseAdService::HouseAd* HouseAdService::Find(int id) const {
  // Ids are not reused, so an old id cannot find a newer ad, even one at the same address.
  auto it = std::ranges::find_if(ads_, [id](const HouseAd* ad) { return ad->id() == id; });
  return it == ads_.end() ? nullptr : *it;
}

void HouseAdService::BeginFrame() {
  RemoveOrphans();
  // By id, because a handler may destroy any ad, or make a new one.
  std::vector<int> ids;
  // The list is fixed before ticking: an ad made by a handler gets its first tick next frame.
  for (const HouseAd* ad : ads_) ids.push_back(ad->id());
  const float dt = Time::unscaledDeltaTime();
  for (int id : ids)
    if (HouseAd* ad = Find(id)) ad->Tick(dt);
}

GameObject* HouseAdService::overlay() const {
  for (const HouseAd* ad : ads_)
    if (ad->onScreen() && ad->overlay()) return ad->overlay();
  return nullptr;
}

void HouseAdService::CloseShownAd() {
  for (HouseAd* ad : ads_)
    if (ad->onScreen()) {
      ad->Close();  // may destroy ads: stop here
      return;
    }
}

}  // namespace engine
