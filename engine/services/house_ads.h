// HouseAdService: rewarded ads of our own, for machines without an advertising network. An ad loads
// after a short delay and shows as a full-screen overlay with a countdown; waiting it out earns the
// reward, the close button ends it at any time. The overlay is an ordinary canvas on top of everything
// (state only: the client draws it). Timing is unscaled, because the game may stop its own time while
// an ad is open.
//
// Add it to the engine as a system: its BeginFrame advances the ads and raises their events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/services/rewarded_ads.h"

namespace engine {

class GameObject;

struct HouseAdSettings {
  float loadSeconds = 1.5f;   // from Load to Loaded
  float watchSeconds = 5.0f;  // the countdown before the reward
  // After the reward the ad closes by itself this long after; negative waits for the close button.
  float closeAfterSeconds = -1.0f;
};

class HouseAdService : public RewardedAdService, public EngineSystem {
 public:
  explicit HouseAdService(HouseAdSettings settings = {});
  HouseAdService(const HouseAdService&) = delete;
  HouseAdService& operator=(const HouseAdService&) = delete;
  ~HouseAdService() override;

  // An empty ad unit fails to load, as an unknown unit does with a real network.
  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
  void BeginFrame() override;

  // The overlay of the ad on screen, or null.
  GameObject* overlay() const;
  // Ends the ad on screen, as its close button does.
  void CloseShownAd();

  const HouseAdSettings& settings() const { return settings_; }

 private:
  class HouseAd;
  HouseAd* Find(int id) const;
  void RemoveOrphans();

  HouseAdSettings settings_;
  std::vector<HouseAd*> ads_;             // live, oldest first; each removes itself when destroyed
  std::vector<Ref<GameObject>> orphans_;  // overlays of ads destroyed while on screen
  int nextId_ = 1;
};

}  // namespace engine
