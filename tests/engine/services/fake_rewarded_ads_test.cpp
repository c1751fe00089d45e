// The fake ad service: it records what the game asks and raises only the events a test scripts, on
// the ad the game holds, and survives handlers that drop the ad.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/fake_rewarded_ads.h"

namespace {

using engine::RewardedAdEvent;

TEST(FakeRewardedAds, RecordsTheCallsAndRaisesOnlyWhatIsScripted) {
  engine::FakeRewardedAdService fake;
  std::vector<std::string> events;
  auto ad = fake.CreateRewardedAd("unit-7");
  ad->SetHandler(RewardedAdEvent::Loaded, [&] { events.push_back("loaded"); });
  ad->SetHandler(RewardedAdEvent::RewardEarned, [&] { events.push_back("reward"); });
  ad->SetHandler(RewardedAdEvent::Closed, [&] { events.push_back("closed"); });

  EXPECT_FALSE(fake.WatchToEnd()) << "nothing is shown yet";
  // Load only records the request. The Loaded event waits for FinishLoad, which is why `events` is
  // still empty after this and the early Show.
  ad->Load({.keywords = {"Game"}});
  ad->Show();
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(events.empty());

  EXPECT_TRUE(fake.FinishLoad());
  EXPECT_TRUE(ad->IsLoaded());
  ad->Show();
  // One call plays the rest of the script: the reward first, then the close.
  EXPECT_TRUE(fake.WatchToEnd());
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "reward", "closed"}));
  // The log holds what the game asked for and not the events raised, and it includes the Show that
  // came too early to have an effect.
  EXPECT_EQ(fake.log(), (std::vector<std::string>{"create unit-7", "load Game", "show", "show"}));
  EXPECT_FALSE(fake.Close()) << "a closed ad is spent";
}

TEST(FakeRewardedAds, AHandlerThatDropsTheAdEndsTheScript) {
  engine::FakeRewardedAdService fake;
  std::unique_ptr<engine::RewardedAd> ad = fake.CreateRewardedAd("unit");
  bool closed = false;
  // Destroys the ad while the service is still raising an event on it, so the service has to
  // notice that the ad is gone before it raises Closed.
  ad->SetHandler(RewardedAdEvent::RewardEarned, [&] { ad.reset(); });
  ad->SetHandler(RewardedAdEvent::Closed, [&] { closed = true; });
  ad->Load({});
  fake.FinishLoad();
  ad->Show();
  // True because an ad was showing when the call began, even though it was destroyed halfway
  // through.
  EXPECT_TRUE(fake.WatchToEnd());
  EXPECT_FALSE(closed);
  EXPECT_EQ(fake.liveAds(), 0);
  EXPECT_EQ(fake.log().back(), "destroy");
}

}  // namespace
