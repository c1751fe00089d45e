// The double-experience ad, until the ad manager takes it over: the match loads one rewarded ad when
// its scene starts and shows it from the result panel. As with the ad manager, the reward is granted
// one second of game time after it was earned, by the reward code the panel wrote.
#include <memory>

#include "engine/coro/sequence.h"
#include "engine/services/rewarded_ads.h"
#include "engine/store/saved_state.h"
#include "game/match/game_manager.h"

namespace game {

namespace {

constexpr const char* kVideoAdRewarded = "VideoAdRewarded";
constexpr int kRewardX2Exp = 2;

engine::Sequence GrantReward() {
  co_await engine::WaitSeconds(1.0f);
  if (engine::SavedState::GetInt(kVideoAdRewarded) == kRewardX2Exp && GameManager::Instance)
    GameManager::Instance->X2Exp();
}

}  // namespace

void GameManager::RequestRewardedAd() {
  engine::RewardedAdService* service = engine::RewardedAds();
  if (!service) return;
  rewardedAd = service->CreateRewardedAd(engine::RewardedAdUnitId());
  engine::Ref<GameManager> self = this;
  rewardedAd->SetHandler(engine::RewardedAdEvent::RewardEarned, [self] {
    if (self) self->StartSequence(GrantReward());
  });
  rewardedAd->Load({.keywords = {"Game"}});
}

void GameManager::ShowRewardedAd() {
  // Without a loaded ad nothing happens and nothing is granted.
  if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

void GameManager::WatchAdToX2Exp() {
  engine::SavedState::SetInt(kVideoAdRewarded, kRewardX2Exp);
  ShowRewardedAd();
}

}  // namespace game
