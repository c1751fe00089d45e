// FakeRewardedAdService: rewarded ads for tests. Nothing happens by itself: the test says when the ad
// loads or fails and how the user watches it, and the events are raised right then (tests run on the
// main loop). Every call the game makes is written to log() in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/rewarded_ads.h"

namespace engine {

class FakeRewardedAdService : public RewardedAdService {
 public:
  FakeRewardedAdService() = default;
  FakeRewardedAdService(const FakeRewardedAdService&) = delete;
  FakeRewardedAdService& operator=(const FakeRewardedAdService&) = delete;
  ~FakeRewardedAdService() override;

  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

  // "create <unit>", "load <keywords separated by commas>", "show", "destroy", oldest first.
  const std::vector<std::string>& log() const { return log_; }

  // Each acts on the newest ad in the right state and says whether there was one.
  bool FinishLoad();  // a loading ad: Loaded
  bool FailLoad();    // a loading ad: FailedToLoad
  bool Open();        // a shown ad: Opened
  bool EarnReward();  // a shown ad: RewardEarned
  bool Close();       // a shown ad: Closed, and it is spent
  // Opened, RewardEarned, Closed, as far as the ad lasts (a handler may destroy it).
  bool WatchToEnd();

  // Live ads the game holds.
  int liveAds() const { return static_cast<int>(ads_.size()); }

 private:
  class FakeAd;
  enum class State { Idle, Loading, Loaded, Shown, Spent, Failed };
  FakeAd* Newest(State state) const;
  bool Script(State from, State to, RewardedAdEvent event);
  bool Alive(const FakeAd* ad) const;

  std::vector<FakeAd*> ads_;  // live, oldest first; each removes itself when destroyed
  std::vector<std::string> log_;
};

}  // namespace engine
