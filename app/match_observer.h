// MatchObserver: watches both fighters from outside and tallies the hits each side lands and the
// specials each one uses, from their public state alone. Made before the first scene and kept across
// loads, so its frame runs ahead of every fighter's: it sees the reaction flags the physics steps
// raised before the hit fighter's own frame takes them.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "match_report.h"

namespace game {
class Player;
}

namespace app {

class MatchObserver : public engine::Behaviour<MatchObserver> {
 public:
  std::array<SideTally, 2> tally{};  // by side: player1, player2

  void Update() override;
  // A new round: the tally starts from nothing.
  void Reset() { tally = {}; }

 private:
  // The last frame's view of one fighter, to see specials begin.
  struct Seen {
    engine::Ref<game::Player> fighter;
    std::array<bool, kSpecialKinds.size()> running{};
    std::array<float, kSpecialKinds.size()> cooldown{};
  };
  void Watch(const engine::Ref<game::Player>& fighter, int side, bool playing);

  std::array<Seen, 2> seen_{};
};

}  // namespace app
