// House ads: loading after the delay, the overlay with its countdown, the reward after the countdown,
// closing, and ads that go away while the service still has work for them. Time is unscaled: the
// game stops its own time while an ad is open.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/services/house_ads.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

using engine::RewardedAdEvent;

// Seconds from Load until the ad is ready, passed to the service as its first setting.
constexpr float kLoad = 1.0f;
// Length of the countdown in seconds. The reward comes when it runs out.
constexpr float kWatch = 3.0f;

class HouseAdsTest : public ::testing::Test {
 protected:
  // The negative third setting keeps the ad open after its reward until the close button is
  // pressed. A test below passes 0.5 instead to get an ad that closes by itself.
  HouseAdsTest()
      : ads(engine.AddSystem<engine::HouseAdService>(engine::HouseAdSettings{kLoad, kWatch, -1.0f})) {
    engine::SceneManager::Register("Empty", [] {});
    engine.LoadSceneNow("Empty");
  }

  // An ad that writes its events to `events`.
  std::unique_ptr<engine::RewardedAd> Ad(const std::string& unit = "house-unit") {
    auto ad = ads.CreateRewardedAd(unit);
    const std::pair<RewardedAdEvent, const char*> names[] = {{RewardedAdEvent::Loaded, "loaded"},
                                                             {RewardedAdEvent::Opened, "opened"},
                                                             {RewardedAdEvent::FailedToLoad, "failed"},
                                                             {RewardedAdEvent::Closed, "closed"},
                                                             {RewardedAdEvent::RewardEarned, "reward"}};
    // `name` is copied into the handler, since the handler outlives this loop. It points to a
    // string literal, so it stays valid after `names` is gone.
    for (auto [event, name] : names) ad->SetHandler(event, [this, name = name] { events.push_back(name); });
    return ad;
  }

  void Seconds(float seconds) {
    // Rounds up to whole frames, so at least the time asked for passes. Callers leave a margin of
    // 0.1 s or more around each deadline, so one extra frame does not change a result.
    engine.RunFrames(static_cast<int>(std::ceil(seconds / engine::Engine::kHeadlessFrame)));
  }

  std::unique_ptr<engine::RewardedAd> LoadedAd() {
    auto ad = Ad();
    ad->Load({.keywords = {"Game"}});
    Seconds(kLoad + 0.1f);
    // Drops the "loaded" entry, so a test sees only the events that follow its own calls.
    events.clear();
    return ad;
  }

  std::string Countdown() {
    // Needs an ad on screen, because overlay() is null when none is showing.
    engine::Transform* t = ads.overlay()->transform()->Find("Countdown");
    return t->gameObject()->GetComponent<engine::Text>()->text;
  }

  void PressClose() {
    // Invokes the button's click event directly, without going through input, and also needs an ad
    // on screen.
    ads.overlay()
        ->transform()
        ->Find("Button_Close")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
  }

  // Must stay above `ads`, because the constructor's initializer list calls AddSystem on it to get
  // that reference.
  engine::Engine engine;
  engine::HouseAdService& ads;
  std::vector<std::string> events;
};

TEST_F(HouseAdsTest, LoadsAfterTheDelayEvenWhileGameTimeIsStopped) {
  // With game time at a standstill, only a service that counts unscaled time can finish the load.
  engine::Time::SetTimeScale(0.0f);
  auto ad = Ad();
  ad->Load({.keywords = {"Game"}});
  // The two waits fall on either side of the 1 s delay: 0.9 s is too early, and 1.1 s in total is
  // enough.
  Seconds(kLoad - 0.1f);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(events.empty());
  Seconds(0.2f);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST_F(HouseAdsTest, AnAdWithoutAUnitFailsToLoad) {
  auto ad = Ad("");
  ad->Load({});
  Seconds(kLoad + 0.1f);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(events, std::vector<std::string>{"failed"});
  // An ad that failed to load has nothing to show, so no overlay appears.
  ad->Show();
  EXPECT_EQ(ads.overlay(), nullptr);
}

TEST_F(HouseAdsTest, AnAdNotYetLoadedDoesNotShow) {
  auto ad = Ad();
  ad->Load({});
  ad->Show();
  // Far shorter than the load delay, so the ad is still loading when the checks run.
  Seconds(0.1f);
  EXPECT_EQ(ads.overlay(), nullptr);
  EXPECT_TRUE(events.empty());
}

TEST_F(HouseAdsTest, WatchedToTheEndItRewardsAndThenWaitsToBeClosed) {
  auto ad = LoadedAd();
  ad->Show();
  ASSERT_NE(ads.overlay(), nullptr);
  EXPECT_GT(ads.overlay()->GetComponent<engine::Canvas>()->sortingOrder, 1000) << "above every game canvas";
  EXPECT_EQ(Countdown(), "REWARD IN 3");
  Seconds(0.1f);
  EXPECT_EQ(events, std::vector<std::string>{"opened"});
  // Now about 1.1 s have been watched and 1.9 s remain. The text rounds up, so it reads 2.
  Seconds(1.0f);
  EXPECT_EQ(Countdown(), "REWARD IN 2");
  // Brings the total to about 4.1 s, past the 3 s countdown, yet the overlay stays up.
  Seconds(kWatch);
  EXPECT_EQ(Countdown(), "REWARD EARNED");
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward"}));

  // A scene change under the ad keeps it on screen.
  engine.LoadSceneNow("Empty");
  ASSERT_NE(ads.overlay(), nullptr);
  // A long wait shows that this ad does not close by itself, and that the reward is not given
  // twice.
  Seconds(10.0f);
  // Closed is raised and the overlay removed within the click itself, as no frame runs before the
  // checks.
  PressClose();
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward", "closed"}));
  EXPECT_EQ(ads.overlay(), nullptr);
  EXPECT_FALSE(ad->IsLoaded()) << "an ad shows once";
}

TEST_F(HouseAdsTest, ClosedEarlyThereIsNoReward) {
  auto ad = LoadedAd();
  ad->Show();
  Seconds(1.0f);
  PressClose();
  // Runs on past the moment the countdown would have ended, so a late reward would be caught.
  Seconds(kWatch);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(HouseAdsTest, SetToCloseByItselfItClosesAfterTheReward) {
  // A second service in the same engine, set to close 0.5 s after the reward. The reward is due at
  // 3 s and the close at 3.5 s, so the checks at about 3.3 s and 3.7 s fall on either side of the
  // close.
  auto& selfClosing = engine.AddSystem<engine::HouseAdService>(engine::HouseAdSettings{kLoad, kWatch, 0.5f});
  auto ad = selfClosing.CreateRewardedAd("house-unit");
  std::vector<std::string> seen;
  ad->SetHandler(RewardedAdEvent::RewardEarned, [&] { seen.push_back("reward"); });
  ad->SetHandler(RewardedAdEvent::Closed, [&] { seen.push_back("closed"); });
  ad->Load({});
  Seconds(kLoad + 0.1f);
  ad->Show();
  Seconds(kWatch + 0.3f);
  EXPECT_EQ(seen, std::vector<std::string>{"reward"});
  Seconds(0.4f);
  EXPECT_EQ(seen, (std::vector<std::string>{"reward", "closed"}));
  EXPECT_EQ(selfClosing.overlay(), nullptr);
}

TEST_F(HouseAdsTest, AnAdDestroyedWhileLoadingOrShowingSaysNothingMore) {
  auto loading = Ad();
  loading->Load({});
  // Destroyed with its load still pending. Running past the delay shows that the service has
  // dropped the work.
  loading.reset();
  Seconds(kLoad + 0.1f);
  EXPECT_TRUE(events.empty());

  auto showing = LoadedAd();
  showing->Show();
  // No frame runs between Show and this reset, so not even Opened is heard: the service raises it
  // in a later frame and not inside Show.
  showing.reset();
  Seconds(kWatch + 0.1f);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(engine::FindGameObject("HouseAd"), nullptr) << "its overlay goes with it";
}

TEST_F(HouseAdsTest, AHandlerMayDestroyItsOwnAd) {
  // The ad manager drops a spent ad and makes a new one from inside its handlers.
  auto ad = LoadedAd();
  std::unique_ptr<engine::RewardedAd> next;
  // Replaces the recording handler that LoadedAd installed. It goes on using its captures after
  // ad.reset(), so it relies on the service keeping the running handler alive although the ad that
  // held it is gone.
  ad->SetHandler(RewardedAdEvent::RewardEarned, [&] {
    ad.reset();
    next = Ad();
    next->Load({});
  });
  ad->Show();
  Seconds(kWatch + 0.2f);
  EXPECT_EQ(ad, nullptr);
  EXPECT_EQ(ads.overlay(), nullptr);
  // The new ad began loading at the reward, about 0.2 s before this line, so another 1.1 s takes
  // it past its 1 s delay.
  Seconds(kLoad + 0.1f);
  EXPECT_TRUE(next->IsLoaded());
}

}  // namespace
