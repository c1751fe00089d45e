// FightInvariants: the liveness guard of headless matches (--check-invariants). Watches both fighters
// every frame from outside, through their public state, and records each rule of the fight broken:
//
//   state-held      an animator state held longer than its clip or its sequence allows (fight_limits.h)
//   flag-held       a move's running flag left up too long (a dash, a guard, a charge, a stun ...)
//   beam-shown      the ultimate's beam out while its owner is not in its ultimate
//   freeze-orphan   a fighter frozen, or the camera held in a cinematic, by no running move
//   knockback       a normal, skill or blocked hit pushing its victim other than its documented distance
//   hp-rose         HP rising other than by the Training refill
//   effect-outlived an effect alive past its AutoDestroy or DestroyObj life
//
// Each rule is reported once per fighter per match, with the frame it was first seen broken. Made
// before the first scene and kept across loads, like MatchObserver, so its frame runs ahead of the
// fighters' and it sees the hits their frame is about to take.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "fight_limits.h"
#include "match_report.h"

namespace game {
class AutoDestroy;
class DestroyObj;
class Player;
}  // namespace game

namespace app {

class FightInvariants : public engine::Behaviour<FightInvariants> {
 public:
  std::vector<InvariantViolation> violations;
  int knockbacksMeasured = 0;  // pushes whose distance was measured (the others were cut short)

  void Update() override;
  // Notes the shortest physics step of the frame: a push's distance follows the steps it ran in.
  void FixedUpdate() override;

 private:
  // A normal, skill or blocked push being measured.
  struct Knockback {
    const char* kind = "";
    long long frame = 0;
    engine::Vector3 last;  // where the body was last frame
    engine::Vector3 away;  // and the way it was pushed from there: away from the attacker
    float moved = 0.0f;    // along the push, away from the attacker
    float expected = 0.0f;
    float room = 0.0f;  // free way before a wall stops the body
    float window = 0.0f;
    float elapsed = 0.0f;
  };
  // What the checker remembers of one fighter between frames.
  struct Watch {
    engine::Ref<game::Player> fighter;
    std::optional<FightLimits> limits;
    int state = -1;
    float stateTime = 0.0f;
    int energyAtStateStart = 0;
    int maxEnergyAtStateStart = 0;
    float sinceEnemyAttacked = 0.0f;
    std::vector<float> flagTime;
    int hp = -1;
    int orphanFrames = 0;
    std::optional<Knockback> knockback;
  };
  template <class Effect>
  struct Tracked {
    engine::Ref<Effect> effect;
    double seen = 0.0;
    float life = 0.0f;
    bool reported = false;
  };

  void CheckFighter(Watch& w, int side, bool playing, float dt);
  void CheckState(Watch& w, int side, const game::Player& p, bool hit, float dt);
  void CheckFlags(Watch& w, int side, const game::Player& p, bool hit, float dt);
  void CheckBeamAndFreeze(Watch& w, int side, const game::Player& p);
  void CheckHp(Watch& w, int side, const game::Player& p);
  void CheckKnockback(Watch& w, int side, game::Player& p, float dt);
  void StartKnockback(Watch& w, game::Player& p);
  void CheckCamera();
  void CheckEffects();
  template <class Effect, class Life>
  void TrackEffects(std::vector<Tracked<Effect>>& tracked, Life life);
  void Report(int side, const char* invariant, std::string detail);

  long long frame_ = 0;
  float shortestStep_ = 1.0f;  // since the last frame's check
  std::array<Watch, 2> watches_{};
  int cameraOrphanFrames_ = 0;
  std::vector<Tracked<game::AutoDestroy>> autoDestroys_;
  std::vector<Tracked<game::DestroyObj>> destroyObjs_;
  std::set<std::pair<int, std::string>> reported_;
};

}  // namespace app
