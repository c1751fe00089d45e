// The game's sounds, synthesized at start (no sound files): mono float samples by clip name.
//   "click"  a short UI tick (0.06 s)
//   "wrong"  two low blips for a refused press (0.12 s)
//   "hit"    a punch landing: a thump under a noise crack (0.28 s)
//   "whoosh" swept noise for dashes and swings (0.4 s)
// A clip name the bank lacks borrows the sound its name suggests ("click_right" clicks, "click_wrong"
// is refused, "PunchHit" hits, "Dash" whooshes) and stays silent otherwise.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace client {

using Samples = std::shared_ptr<const std::vector<float>>;

class SoundBank {
 public:
  explicit SoundBank(int sampleRate);

  // The samples for a clip name, or null for a name that suggests none of the sounds.
  Samples Find(std::string_view clipName) const;
  // The bank's own names and lengths in seconds, for content that creates the clips.
  static const std::map<std::string, float>& ClipLengths();

 private:
  std::map<std::string, Samples, std::less<>> clips_;
};

}  // namespace client
