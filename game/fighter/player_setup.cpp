// Player start-up: links to the scene, stats and panel from the progression store, and the buttons.
#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/saved_state.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/fighter/fight_camera.h"
#include "game/fighter/fighter_controller.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/fighter/scene_paths.h"
#include "game/progression/database.h"
#include "game/rules/match_keys.h"

namespace game {

namespace {

using engine::Vector3;

// What the panel shows of one fighter, before the start-up scaling.
struct Stats {
  int hp = 0, damage = 0, defense = 0, magic = 0, level = 0, cp = 0;
  int shownId = -1;  // character index of the name and portrait
};

Stats OwnStats(Database& db, int c) {
  return {db.ReturnFullHP(c),
          db.ReturnFullDamage(c),
          db.ReturnFullDefense(c),
          db.ReturnFullMagic(c),
          db.ReturnLevelCharacter(c),
          db.ReturnCP(c),
          c};
}

// The look-ups of one ladder's opponent, by ladder id and stage.
struct LadderLookups {
  // Saved-state key whose integer is the stage, the second argument of the look-ups below.
  const char* stageKey;
  int (Database::*hp)(int, int);
  int (Database::*damage)(int, int);
  int (Database::*defense)(int, int);
  int (Database::*magic)(int, int);
  int (Database::*level)(int, int);
  int (Database::*cp)(int, int);
  int (Database::*id)(int, int);
};

constexpr LadderLookups kCampaignLookups{
    match_keys::kCurrentIDCampaign,           &Database::ReturnFullHPEnemyCampaign,
    &Database::ReturnFullDamageEnemyCampaign, &Database::ReturnFullDefenseEnemyCampaign,
    &Database::ReturnFullMagicEnemyCampaign,  &Database::ReturnLevelCharacterEnemyCampaign,
    &Database::ReturnCPEnemyCampaign,         &Database::ReturnIDEnemyCampaign};
constexpr LadderLookups kTournamentLookups{
    match_keys::kCurrentIDTournament,           &Database::ReturnFullHPEnemyTournament,
    &Database::ReturnFullDamageEnemyTournament, &Database::ReturnFullDefenseEnemyTournament,
    &Database::ReturnFullMagicEnemyTournament,  &Database::ReturnLevelCharacterEnemyTournament,
    &Database::ReturnCPEnemyTournament,         &Database::ReturnIDEnemyTournament};
constexpr LadderLookups kChallengeLookups{
    match_keys::kCurrentIDChallenge,           &Database::ReturnFullHPEnemyChallenge,
    &Database::ReturnFullDamageEnemyChallenge, &Database::ReturnFullDefenseEnemyChallenge,
    &Database::ReturnFullMagicEnemyChallenge,  &Database::ReturnLevelCharacterEnemyChallenge,
    &Database::ReturnCPEnemyChallenge,         &Database::ReturnIDEnemyChallenge};

// Reads the stage once and passes it with the character `c` to the seven look-ups. The braces fill
// Stats by position, so their order must match its fields: all are ints, and a swap would compile
// unnoticed.
Stats LadderStats(Database& db, int c, const LadderLookups& l) {
  const int s = engine::SavedState::GetInt(l.stageKey);
  return {(db.*l.hp)(c, s),    (db.*l.damage)(c, s), (db.*l.defense)(c, s), (db.*l.magic)(c, s),
          (db.*l.level)(c, s), (db.*l.cp)(c, s),     (db.*l.id)(c, s)};
}

// A mode the menu never writes leaves the opponent at zero with no portrait.
Stats OpponentStats(Database& db, int c) {
  switch (MatchMode()) {
    case OfflineMode::Campaign:
      return LadderStats(db, c, kCampaignLookups);
    case OfflineMode::Tournament:
      return LadderStats(db, c, kTournamentLookups);
    case OfflineMode::Challenge:
      return LadderStats(db, c, kChallengeLookups);
    case OfflineMode::Training:
      // A training opponent has the same stats, number and portrait as the user's character, since
      // both sides read `c`.
      return OwnStats(db, c);
    case OfflineMode::Other:
    case OfflineMode::Exhibition:
      break;
  }
  // Zero stats with shownId -1: the label reads CHARACTER#0 and the portrait is left as it was.
  return {};
}

// An exhibition's fighters play as the user's own characters, each its own; a fight's are the user's
// character and the opponent the hand-over names.
Stats FighterStats(Database& db, const MatchLink& gm, bool isMainPlayer) {
  if (const std::optional<int> c = gm.ExhibitionCharacter(isMainPlayer)) return OwnStats(db, *c);
  const int c = engine::SavedState::GetInt(match_keys::kIDMainPlayer);
  return isMainPlayer ? OwnStats(db, c) : OpponentStats(db, c);
}

struct EffectScale {
  const char* name;
  Vector3 Player::*right;
  Vector3 Player::*left;
};
constexpr EffectScale kEffectScales[] = {
    {"MagicFlashRight", &Player::localScaleMagicFlashRight, &Player::localScaleMagicFlashLeft},
    {"EnergyEffectRight", &Player::localScaleEnergyEffectRight, &Player::localScaleEnergyEffectLeft},
    {"LaserRight", &Player::localScaleLaserRight, &Player::localScaleLaserLeft},
    {"DustRight", &Player::localScaleDustRight, &Player::localScaleDustLeft},
};

void SetLabel(engine::Text* label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

// The order matters: FindLinks sets the bodyBox that StoreEffectScales searches, and
// SetUpOfflineStats fills the raw values that ScaleStats works on before HP and energy are
// updated. Without a running match it returns first, because the later steps dereference it.
void Player::Start() {
  if (RunningMatch() == nullptr) {
    engine::Log::Error("Player '", name(), "': no match in the scene; the fighter stays unset");
    return;
  }
  FindLinks();
  StoreEffectScales();
  if (RunningMatch()->statusNetwork == StatusNetwork::Offline) SetUpOfflineStats();
  ScaleStats();
  UpdateHP(hp);
  UpdateEnergy(energy);

  const MatchLink& gm = *RunningMatch();
  // Tested by identity, not by side: SetUpOfflineStats may just have put this fighter in one slot,
  // and it must not become its own enemy. If neither slot holds another fighter, enemyScript keeps
  // its value.
  if (gm.player1 && gm.player1.get() != this) enemyScript = gm.player1;
  if (gm.player2 && gm.player2.get() != this) enemyScript = gm.player2;

  if (isMainPlayer && !RunningMatch()->isExhibition) WireButtons();
}

void Player::FindLinks() {
  const MatchLink& gm = *RunningMatch();
  const FightCamera* cam = gm.fightCamera();
  camera = cam ? cam->gameObject() : nullptr;
  // Read before SetUpOfflineStats registers this fighter, so the opponent is found only if its
  // slot is already filled; otherwise target and enemy are null.
  const engine::Ref<Player>& other = isMainPlayer ? gm.player2 : gm.player1;
  target = other ? other->gameObject() : nullptr;
  engine::Transform* box = transform()->Find("BodyBox");
  bodyBox = box ? box->gameObject() : nullptr;
  enemy = target ? target->GetComponent<Player>() : nullptr;
  ai = GetComponent<FighterController>();

  myTransform = transform();
  animator = ComponentAt<engine::Animator>(transform(), {0, 0});
  rig = GetComponent<engine::Rigidbody>();
  if (engine::Transform* model = ChildAt(transform(), {0}))
    firstLocalEulerAngleChar = model->localEulerAngles().y;
  if (box) firstLocalEulerAngleCube = box->localEulerAngles().y;
}

void Player::StoreEffectScales() {
  if (!bodyBox) return;
  for (const EffectScale& e : kEffectScales) {
    engine::Transform* fx = bodyBox->transform()->Find(e.name);
    if (!fx) continue;
    const Vector3 s = fx->localScale();
    this->*e.right = s;
    // Mirrors the effect by negating x only: a right scale of (2, 1, 1) gives a left one of (-2,
    // 1, 1).
    this->*e.left = {-s.x, s.y, s.z};
  }
}

void Player::SetUpOfflineStats() {
  MatchLink& gm = *RunningMatch();
  const engine::Ref<engine::GameObject>& panelObject = isMainPlayer ? gm.player1UI : gm.player2UI;
  engine::Transform* panel = panelObject ? panelObject->transform() : nullptr;
  // Each path is a chain of child indices under the panel: {1, 1, 0} is child 0 of child 1 of
  // child 1. A missing panel, step or component gives null for that link alone.
  hpBar = ComponentAt<engine::Slider>(panel, {1});
  subHPBar = ComponentAt<engine::Slider>(panel, {1, 1, 0});
  hpText = ComponentAt<engine::Text>(panel, {1, 2});
  energyBar = ComponentAt<engine::Slider>(panel, {2});
  energyText = ComponentAt<engine::Text>(panel, {2, 2});

  Stats stats;
  if (Database* db = Database::Instance) {
    stats = FighterStats(*db, gm, isMainPlayer);
  } else {
    engine::Log::Error("Player '", name(), "': no Database; the fighter starts with zero stats");
  }
  hp = maxHP = stats.hp;
  damage = stats.damage;
  defense = stats.defense;
  magic = stats.magic;
  level = stats.level;
  cp = stats.cp;
  // Registers the fighter with the match even when its stats are zero, so that a fighter starting
  // later can find it in its slot.
  if (isMainPlayer) {
    gm.mainPlayer = this;
    gm.player1 = this;
  } else {
    gm.player2 = this;
  }

  // Defense maps linearly onto a rate from 15 to 75: 0 gives 15, 150 gives 45, and 300 or more
  // stays at 75.
  damageReductionRate =
      15.0f + 60.0f * engine::Mathf::Clamp(static_cast<float>(defense) / 300.0f, 0.0f, 1.0f);
  // Energy starts full: level 10 gives 170, and an opponent without stats, at level 0, still gets
  // 120.
  energy = maxEnergy = 5 * level + 120;
  SetLabel(ComponentAt<engine::Text>(panel, {0, 1}), "LV." + std::to_string(level));
  SetLabel(ComponentAt<engine::Text>(panel, {0, 2}), "CHARACTER#" + std::to_string(stats.shownId + 1));
  SetLabel(ComponentAt<engine::Text>(panel, {0, 4}), std::to_string(cp));
  engine::Image* portrait = ComponentAt<engine::Image>(panel, {0, 0, 0});
  // Excludes the -1 of a fighter without a character, and indices beyond the avatars the match
  // lists.
  if (portrait && stats.shownId >= 0 && stats.shownId < static_cast<int>(gm.listAvatar.size()))
    portrait->sprite = gm.listAvatar[static_cast<size_t>(stats.shownId)];
}

// Must run once per set of raw stats, as a second pass would cut damage and magic again. The casts
// drop the fraction: damage 45 becomes 22 (from 22.5) and magic 45 becomes 29 (from 29.25). The
// energy limits are derived, not scaled: a maxEnergy of 170 gives a default of 170 and a power-up
// limit of 220.
void Player::ScaleStats() {
  maxEnergyDefault = maxEnergy;
  maxEnergyPowerUp = maxEnergy + 50;
  damage = static_cast<int>(static_cast<float>(damage) * 0.5f);
  magic = static_cast<int>(static_cast<float>(magic) * 0.65f);
}

}  // namespace game
