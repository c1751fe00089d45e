/*
 * Plays an ad network by hand. Each ad enters itself in the service's list; the game's calls take
 * it from Idle to Loading and from Loaded to Shown, and the test's calls make the other moves,
 * raising the event at once. Handlers run inside the test's call and may destroy the ad, so the
 * list is consulted before an ad is touched again.
 */
#include "engine/services/fake_rewarded_ads.h"

#include <algorithm>

namespace engine {

class FakeRewardedAdService::FakeAd : public RewardedAd {
 public:
  explicit FakeAd(FakeRewardedAdService* service) : service_(service) { service_->ads_.push_back(this); }
  ~FakeAd() override {
    if (!service_) return;
    std::erase(service_->ads_, this);
    service_->log_.push_back("destroy");
  }

  void Load(const AdRequest& request) override {
    if (!service_) return;
    std::string entry = "load ";
    for (size_t i = 0; i < request.keywords.size(); ++i) entry += (i ? "," : "") + request.keywords[i];
    service_->log_.push_back(entry);
    // A second Load, or one after a failure, is logged but changes nothing.
    if (state == State::Idle) state = State::Loading;
  }
  bool IsLoaded() const override { return state == State::Loaded; }
  void Show() override {
    if (!service_) return;
    service_->log_.push_back("show");
    if (state == State::Loaded) state = State::Shown;
  }

  void Deliver(RewardedAdEvent event) { Raise(event); }

  FakeRewardedAdService* service_;
  State state = State::Idle;
};

FakeRewardedAdService::~FakeRewardedAdService() {
  // An ad may outlive the service; with service_ null its Load, Show and destructor return before
  // touching the lists.
  for (FakeAd* ad : ads_) ad->service_ = nullptr;
}

std::unique_ptr<RewardedAd> FakeRewardedAdService::CreateRewardedAd(const std::string& adUnitId) {
  log_.push_back("create " + adUnitId);
  return std::make_unique<FakeAd>(this);
}

FakeRewardedAdService::FakeAd* FakeRewardedAdService::Newest(State state) const {
  // Searches from the back: of ads Loading, Loading, Loaded, a search for Loading picks the
  // second.
  auto it =
      std::find_if(ads_.rbegin(), ads_.rend(), [state](const FakeAd* ad) { return ad->state == state; });
  return it == ads_.rend() ? nullptr : *it;
}

bool FakeRewardedAdService::Script(State from, State to, RewardedAdEvent event) {
  FakeAd* ad = Newest(from);
  if (!ad) return false;
  // Set before the event, so a Loaded handler that asks IsLoaded() gets true.
  ad->state = to;
  ad->Deliver(event);  // may destroy the ad
  return true;
}

bool FakeRewardedAdService::Alive(const FakeAd* ad) const {
  return std::ranges::find(ads_, ad) != ads_.end();
}

bool FakeRewardedAdService::FinishLoad() {
  return Script(State::Loading, State::Loaded, RewardedAdEvent::Loaded);
}
bool FakeRewardedAdService::FailLoad() {
  return Script(State::Loading, State::Failed, RewardedAdEvent::FailedToLoad);
}
// Shown to Shown raises the event without ending the ad, so it can still be closed afterwards.
bool FakeRewardedAdService::Open() { return Script(State::Shown, State::Shown, RewardedAdEvent::Opened); }
bool FakeRewardedAdService::EarnReward() {
  return Script(State::Shown, State::Shown, RewardedAdEvent::RewardEarned);
}
bool FakeRewardedAdService::Close() { return Script(State::Shown, State::Spent, RewardedAdEvent::Closed); }

bool FakeRewardedAdService::WatchToEnd() {
  FakeAd* ad = Newest(State::Shown);
  if (!ad) return false;
  ad->Deliver(RewardedAdEvent::Opened);
  // An ad destroyed by an earlier handler skips the remaining events, yet the result is true
  // because an ad was shown.
  if (Alive(ad)) ad->Deliver(RewardedAdEvent::RewardEarned);
  if (!Alive(ad)) return true;
  ad->state = State::Spent;
  ad->Deliver(RewardedAdEvent::Closed);
  return true;
}

}  // namespace engine
