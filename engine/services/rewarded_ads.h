// Rewarded ads: the outside advertising service behind one small interface. The game asks the service
// for an ad object of its ad unit, loads it with a request, shows it once loaded and hears back through
// five events. Events always arrive on the main loop, never from another thread, so handlers may touch
// objects, the saved state and sequences.
//
// Implementations: HouseAdService (house_ads.h), our own ads that work on any machine, and
// FakeRewardedAdService (fake_rewarded_ads.h), scripted by tests.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AdRequest {
  std::vector<std::string> keywords;
};

enum class RewardedAdEvent { Loaded, Opened, FailedToLoad, Closed, RewardEarned };
inline constexpr int kRewardedAdEventCount = 5;

// One ad of the service: loaded once, shown once.
class RewardedAd {
 public:
  using Handler = std::function<void()>;

  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;
  virtual ~RewardedAd() = default;

  // Starts loading; Loaded or FailedToLoad follows on a later frame.
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows a loaded ad: Opened, RewardEarned once it was watched to the end, Closed when it goes.
  // Ignored while the ad is not loaded.
  virtual void Show() = 0;

  // One handler per event; an empty handler detaches it.
  void SetHandler(RewardedAdEvent event, Handler handler);
  void ClearHandlers();

 protected:
  RewardedAd() = default;
  // Runs the event's handler, which may destroy this ad: nothing of the ad may be used after it.
  void Raise(RewardedAdEvent event);

 private:
  std::array<Handler, kRewardedAdEventCount> handlers_;
};

class RewardedAdService {
 public:
  virtual ~RewardedAdService() = default;
  // A new ad of `adUnitId`, owned by the caller. Destroying it silences its events.
  virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

// The service in use (not owned) and the ad unit configured for it; null means no ads at all.
void UseRewardedAds(RewardedAdService* service, std::string adUnitId);
RewardedAdService* RewardedAds();
const std::string& RewardedAdUnitId();

}  // namespace engine
