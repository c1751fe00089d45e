/*
 * Holds the event dispatch that ads share and the one process-wide choice of service. The service
 * pointer is only stored, so its owner must keep it alive while it is installed.
 */
#include "engine/services/rewarded_ads.h"

#include <utility>

namespace engine {

namespace {
struct Installed {
  RewardedAdService* service = nullptr;
  std::string adUnitId;
};
Installed& installed() {
  static Installed i;
  return i;
}
}  // namespace

void RewardedAd::SetHandler(RewardedAdEvent event, Handler handler) {
  // The event's value is the array index, so kRewardedAdEventCount must grow with the enum.
  handlers_[static_cast<size_t>(event)] = std::move(handler);
}

void RewardedAd::ClearHandlers() { handlers_ = {}; }

void RewardedAd::Raise(RewardedAdEvent event) {
  // A copy, because the handler may destroy the ad that holds it.
  Handler handler = handlers_[static_cast<size_t>(event)];
  if (handler) handler();
}

void UseRewardedAds(RewardedAdService* service, std::string adUnitId) {
  installed() = {service, std::move(adUnitId)};
}

RewardedAdService* RewardedAds() { return installed().service; }

const std::string& RewardedAdUnitId() { return installed().adUnitId; }

}  // namespace engine
