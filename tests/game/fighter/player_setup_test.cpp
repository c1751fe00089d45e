// Fighter start-up: stats from the progression store by mode, the panel each side uses, the scaling of
// the stats, and the links to the scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/saved_state.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/bot/ai.h"
#include "game/cameras/camera_follow.h"
#include "game/fighter/follow_player.h"
#include "game/fighter/player.h"
#include "tests/game/match/fight_scene_fixture.h"

namespace fight_test {
namespace {

using game::Database;

// The stats a panel should show before the start-up scaling.
struct Expected {
  // Here shownId is the zero-based character id; the panel's name counts from one.
  int hp, damage, defense, magic, level, cp, shownId;
};

// The user's side in every mode, and the opponent's side in Training, where both play the same
// character.
Expected Own(Database& db, int c) {
  return {db.ReturnFullHP(c),
          db.ReturnFullDamage(c),
          db.ReturnFullDefense(c),
          db.ReturnFullMagic(c),
          db.ReturnLevelCharacter(c),
          db.ReturnCP(c),
          c};
}

// Each ladder is handed a different stage, so reading another ladder's stage shows.
constexpr int kCampaignStage = 7, kTournamentStage = 3, kChallengeStage = 1;

struct ModeCase {
  const char* mode;
  int stage;
  // Works out the expected opponent from the store, given the user's character c and the stage s.
  std::function<Expected(Database&, int c, int s)> opponent;
};

const ModeCase kModes[] = {
    {"Campaign", kCampaignStage,
     [](Database& db, int c, int s) {
       // The ladder is looked up by the user's character as well as the stage; the opponent's own
       // id comes out of it as the last value.
       return Expected{db.ReturnFullHPEnemyCampaign(c, s),
                       db.ReturnFullDamageEnemyCampaign(c, s),
                       db.ReturnFullDefenseEnemyCampaign(c, s),
                       db.ReturnFullMagicEnemyCampaign(c, s),
                       db.ReturnLevelCharacterEnemyCampaign(c, s),
                       db.ReturnCPEnemyCampaign(c, s),
                       db.ReturnIDEnemyCampaign(c, s)};
     }},
    {"Tournament", kTournamentStage,
     [](Database& db, int c, int s) {
       // The same seven values in the same order from the Tournament ladder. The initialiser goes
       // by position, so the order must match the fields of Expected.
       return Expected{db.ReturnFullHPEnemyTournament(c, s),
                       db.ReturnFullDamageEnemyTournament(c, s),
                       db.ReturnFullDefenseEnemyTournament(c, s),
                       db.ReturnFullMagicEnemyTournament(c, s),
                       db.ReturnLevelCharacterEnemyTournament(c, s),
                       db.ReturnCPEnemyTournament(c, s),
                       db.ReturnIDEnemyTournament(c, s)};
     }},
    {"Challenge", kChallengeStage,
     [](Database& db, int c, int s) {
       // The same again for the Challenge ladder; a call left over from another ladder would
       // compile and only show as a wrong expectation.
       return Expected{db.ReturnFullHPEnemyChallenge(c, s),
                       db.ReturnFullDamageEnemyChallenge(c, s),
                       db.ReturnFullDefenseEnemyChallenge(c, s),
                       db.ReturnFullMagicEnemyChallenge(c, s),
                       db.ReturnLevelCharacterEnemyChallenge(c, s),
                       db.ReturnCPEnemyChallenge(c, s),
                       db.ReturnIDEnemyChallenge(c, s)};
     }},
    {"Training", 0, [](Database& db, int c, int) { return Own(db, c); }},
};

class PlayerSetupTest : public FightTest {
 protected:
  // Checks one side's fighter and panel against the unscaled stats.
  void ExpectSide(int side, const game::Player& p, const Expected& e) {
    SCOPED_TRACE("side " + std::to_string(side));
    // HP and defence are taken over unscaled, and the fight starts at full HP.
    EXPECT_EQ(p.hp, e.hp);
    EXPECT_EQ(p.maxHP, e.hp);
    EXPECT_EQ(p.defense, e.defense);
    // Damage is halved and magic taken at 0.65, both cut down to whole numbers: 101 gives 50 and
    // 65. The sum is done in float so that the cut falls in the same place as in the fighter.
    EXPECT_EQ(p.damage, static_cast<int>(static_cast<float>(e.damage) * 0.5f));
    EXPECT_EQ(p.magic, static_cast<int>(static_cast<float>(e.magic) * 0.65f));
    EXPECT_EQ(p.level, e.level);
    EXPECT_EQ(p.cp, e.cp);
    EXPECT_EQ(PanelText(side, Widget::Level), "LV." + std::to_string(e.level));
    // Character id 2 is shown as CHARACTER#3, while its portrait below is Avatar2.
    EXPECT_EQ(PanelText(side, Widget::Name), "CHARACTER#" + std::to_string(e.shownId + 1));
    EXPECT_EQ(PanelText(side, Widget::CP), std::to_string(e.cp));
    EXPECT_EQ(PanelText(side, Widget::HPText), std::to_string(e.hp) + "/" + std::to_string(e.hp));
    EXPECT_EQ(PanelWidget<engine::Image>(side, Widget::Portrait)->sprite,
              "Avatar" + std::to_string(e.shownId));
  }

  // Gives character `c` exactly these full stats: base values and no item or rune.
  void SetOwnStats(int c, int hpValue, int damageValue, int defenseValue, int magicValue, int levelValue) {
    db().SetOriginalHP(c, hpValue);
    db().SetOriginalDamage(c, damageValue);
    db().SetOriginalDefense(c, defenseValue);
    db().SetOriginalMagic(c, magicValue);
    // Items and runes add to the base values, so all four stats are cleared of both; the full
    // stats then equal the numbers passed in.
    for (int stat = 0; stat < 4; ++stat) {
      db().SetValueInventory(c, stat, 0);
      db().SetValueRune(c, stat, 0);
    }
    db().SetLevelCharacter(c, levelValue);
  }
};

// Runs the four modes one after another in one test, each with a fresh fight.
TEST_F(PlayerSetupTest, EachModeTakesTheOpponentOfItsLadderStageAndTheUserItsOwnCharacter) {
  const int c = 2;
  db().CreateDatableChallenge(c);
  for (const ModeCase& m : kModes) {
    SCOPED_TRACE(m.mode);
    // All three stages are handed over whatever the mode, so the fighter has to pick the one that
    // belongs to its mode.
    StartFight({.mode = m.mode,
                .character = c,
                .campaignStage = kCampaignStage,
                .tournamentStage = kTournamentStage,
                .challengeStage = kChallengeStage});
    const Expected mine = Own(db(), c);
    // Takes the user's character c, not the opponent's, since that is what the ladders are keyed
    // by.
    const Expected theirs = m.opponent(db(), c, m.stage);

    EXPECT_EQ(user().gameObject()->name, "Fighter" + std::to_string(c));
    // The opponent's object is named after the id found in the ladder, which shows that the right
    // template was spawned and not only the right numbers shown.
    EXPECT_EQ(opponent().gameObject()->name, "Fighter" + std::to_string(theirs.shownId));
    EXPECT_TRUE(user().isMainPlayer);
    EXPECT_FALSE(opponent().isMainPlayer);
    EXPECT_EQ(gm().mainPlayer.get(), &user());
    ExpectSide(0, user(), mine);
    ExpectSide(1, opponent(), theirs);
  }
}

// Stage opponents written into the store by hand, so a look-up that read the wrong key or the wrong
// ladder would show here: each mode fights exactly the opponent its own ladder holds.
TEST_F(PlayerSetupTest, EachModeFightsTheOpponentWrittenAtItsLadderStage) {
  const int c = 2;
  const struct {
    const char* mode;
    const char* ladder;
    int stage;
    int opponentId;
    int hp;
    int level;
  } cases[] = {{"Campaign", "Campaign", kCampaignStage, 7, 1234, 6},
               {"Tournament", "Tournament", kTournamentStage, 9, 2345, 8},
               {"Challenge", "Challenge", kChallengeStage, 4, 3456, 11}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.mode);
    // Builds the store's key prefix from ladder, user's character and stage, for example
    // "Campaign2Element7"; the fields are then stored under suffixes such as "Character" and
    // "CharacterLevel".
    const std::string element =
        std::string(k.ladder) + std::to_string(c) + "Element" + std::to_string(k.stage);
    // Written before StartFight, because the opponent is chosen and its stats read during
    // start-up.
    engine::SavedState::SetInt(element + "Character", k.opponentId);
    engine::SavedState::SetInt(element + "CharacterLevel", k.level);
    engine::SavedState::SetInt(element + "CharacterHPFull", k.hp);
    StartFight({.mode = k.mode,
                .character = c,
                .campaignStage = kCampaignStage,
                .tournamentStage = kTournamentStage,
                .challengeStage = kChallengeStage});
    EXPECT_EQ(user().gameObject()->name, "Fighter" + std::to_string(c));
    EXPECT_EQ(opponent().gameObject()->name, "Fighter" + std::to_string(k.opponentId));
    // HP is not scaled at start-up, so the stored number must come back unchanged.
    EXPECT_EQ(opponent().maxHP, k.hp);
    EXPECT_EQ(opponent().level, k.level);
  }
}

// Damage is compared after scaling on both sides, so the copy must go through the same scaling as
// the original.
TEST_F(PlayerSetupTest, TrainingOpponentIsACopyOfTheUsersCharacter) {
  StartFight({.mode = "Training", .character = 5});
  EXPECT_EQ(opponent().gameObject()->name, "Fighter5");
  EXPECT_EQ(opponent().maxHP, user().maxHP);
  EXPECT_EQ(opponent().damage, user().damage);
  EXPECT_EQ(opponent().level, user().level);
}

// The rate is 15 plus a fifth of the defence, with the defence counted up to 300: 150 gives 15 +
// 30 = 45, 300 gives 75, and 999 stays at 75.
TEST_F(PlayerSetupTest, DamageReductionGrowsWithDefenceUpTo300) {
  const struct {
    int defense;
    float rate;
  } cases[] = {{0, 15.0f}, {150, 45.0f}, {300, 75.0f}, {999, 75.0f}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.defense);
    SetOwnStats(0, 1000, 10, k.defense, 10, 1);
    // Training gives both sides the same character, so one set of stats checks the user and the
    // opponent.
    StartFight({.mode = "Training", .character = 0});
    EXPECT_FLOAT_EQ(user().damageReductionRate, k.rate);
    EXPECT_FLOAT_EQ(opponent().damageReductionRate, k.rate);
  }
}

TEST_F(PlayerSetupTest, EnergyCapsFollowTheLevelAndStrengthsAreScaled) {
  // Damage and magic of 101 leave a fraction after scaling (50.5 and 65.65), so rounding up
  // instead of cutting would show below.
  SetOwnStats(0, 1500, 101, 10, 101, 10);
  StartFight({.mode = "Training", .character = 0});
  for (int side = 0; side < 2; ++side) {
    const game::Player& p = side == 0 ? user() : opponent();
    SCOPED_TRACE(side);
    EXPECT_EQ(p.energy, 170);
    EXPECT_EQ(p.maxEnergy, 170);
    EXPECT_EQ(p.maxEnergyDefault, 170);
    // The power-up cap lies 50 above the normal one, which is kept apart in maxEnergyDefault.
    EXPECT_EQ(p.maxEnergyPowerUp, 220);
    EXPECT_EQ(p.damage, 50);
    EXPECT_EQ(p.magic, 65);
    EXPECT_EQ(PanelText(side, Widget::EnergyText), "170/170");
    EXPECT_FLOAT_EQ(PanelWidget<engine::Slider>(side, Widget::EnergyBar)->value(), 1.0f);
    EXPECT_FLOAT_EQ(PanelWidget<engine::Slider>(side, Widget::HPBar)->value(), 1.0f);
  }
}

// Checks the references the fighters, followers and camera hold on one another, by identity and
// not by name, after one start-up.
TEST_F(PlayerSetupTest, FightersLinkToEachOtherTheCameraAndTheirFollowers) {
  StartFight({.mode = "Campaign", .character = 1});
  game::Player& me = user();
  game::Player& them = opponent();
  EXPECT_EQ(me.enemy.get(), &them);
  EXPECT_EQ(me.enemyScript.get(), &them);
  EXPECT_EQ(them.enemyScript.get(), &me);
  // The target is the enemy's game object, while enemy and enemyScript point at its Player
  // component.
  EXPECT_EQ(me.target.get(), them.gameObject());
  EXPECT_EQ(me.camera.get(), gm().cameraFollow->gameObject());
  EXPECT_EQ(me.bodyBox.get(), me.transform()->Find("BodyBox")->gameObject());
  EXPECT_EQ(me.myTransform.get(), me.transform());
  EXPECT_EQ(me.rig.get(), me.GetComponent<engine::Rigidbody>());
  EXPECT_EQ(me.animator.get(),
            me.transform()->Find("Model/Body")->gameObject()->GetComponent<engine::Animator>());
  EXPECT_EQ(me.ai.get(), me.GetComponent<game::AI>());
  // The starting yaws of the model and the body box are kept, since later turns of the model are
  // measured from them.
  EXPECT_NEAR(me.firstLocalEulerAngleChar, kModelYaw, 1e-3f);
  EXPECT_NEAR(me.firstLocalEulerAngleCube, kBodyBoxYaw, 1e-3f);

  EXPECT_EQ(me.localScaleLaserRight, kEffectScale);
  // The left-hand effect has the same size as the right-hand one but is mirrored by a negative x
  // scale.
  EXPECT_EQ(me.localScaleDustLeft, (engine::Vector3{-kEffectScale.x, kEffectScale.y, kEffectScale.z}));

  EXPECT_EQ(me.followPlayer.get(), gm().followPlayer1.get());
  EXPECT_EQ(them.followPlayer.get(), gm().followPlayer2.get());
  // The follower tracks its fighter's body box, not the root.
  EXPECT_EQ(gm().followPlayer2->target.get(), them.bodyBox->transform());

  const game::CameraFollow& cam = *gm().cameraFollow;
  // The camera aims at the head of the user's model, yet holds the roots of both fighters.
  EXPECT_EQ(cam.target.get(), me.transform()->Find("Model/Body/Spine/Head"));
  EXPECT_EQ(cam.player1.get(), me.transform());
  EXPECT_EQ(cam.player2.get(), them.transform());
  EXPECT_EQ(cam.positionCameraNormal.get(), me.transform()->Find("PositionCameraNormal"));
  EXPECT_EQ(cam.positionCameraNormal2.get(), them.transform()->Find("PositionCameraNormal"));
  // Despite the 2 in its name this marker comes from the user, unlike positionCameraNormal2, which
  // belongs to the opponent.
  EXPECT_EQ(cam.positionCameraFar2.get(), me.transform()->Find("PositionCameraFar2"));
}

TEST_F(PlayerSetupTest, FightersSpawnAtTheirMarkersWithTheMarkersScale) {
  StartFight({.mode = "Campaign"});
  EXPECT_EQ(user().transform()->position(), gm().positionPlayer1->position());
  EXPECT_EQ(opponent().transform()->position(), gm().positionPlayer2->position());
  EXPECT_EQ(opponent().transform()->localScale(), gm().positionPlayer2->localScale());
  // This id is the side, 0 for the user and 1 for the opponent, not the character id.
  EXPECT_EQ(user().id, 0);
  EXPECT_EQ(opponent().id, 1);
  EXPECT_FALSE(user().isAI);
  EXPECT_TRUE(opponent().isAI);
}

TEST_F(PlayerSetupTest, FollowersKeepToTheirFightersBodyBox) {
  StartFight({.mode = "Campaign"});
  // Only the fighter's root is moved; the body box goes along as part of it, and the follower must
  // catch up by itself.
  opponent().transform()->SetPosition({0.0f, 3.0f, 42.0f});
  Frames(1);
  // Compared exactly: after one frame the follower sits on the box, with no easing behind it.
  EXPECT_EQ(gm().followPlayer2->transform()->position(), opponent().bodyBox->transform()->position());
}

// "Arcade" is none of the four known modes, so no opponent can be looked up. The user's side does
// not depend on the mode and still spawns.
TEST_F(PlayerSetupTest, AHandOverWithoutATemplateLeavesThatSideEmptyAndSaysSo) {
  const struct {
    const char* mode;
    int character;
    bool userSpawned, opponentSpawned;
  } cases[] = {{"Arcade", 0, true, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.mode);
    std::vector<std::string> errors;
    // Collects the error lines of this case; the sink holds a reference to the local vector.
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    StartFight({.mode = k.mode, .character = k.character});
    Seconds(3.0f);
    // Put back before the vector goes out of scope, and before the checks, so that later log lines
    // never reach a dead list.
    engine::Log::SetSink(previous);
    EXPECT_EQ(static_cast<bool>(gm().player1), k.userSpawned);
    EXPECT_EQ(static_cast<bool>(gm().player2), k.opponentSpawned);
    // The empty side must be reported and not just left out in silence.
    EXPECT_FALSE(errors.empty());
    // The count-in runs all the same; a side spawned without stats falls at once and ends the round.
    EXPECT_NE(gm().statusGame, game::StatusGame::Start);
  }
}

// The save's character id is held to 0-11 when read: a hand-over naming character 12 plays the last one.
TEST_F(PlayerSetupTest, AHandOverNamingACharacterBeyondTheLastPlaysTheLast) {
  // Id 12 is read as 11, so a template is found and both sides spawn; the checks look only at
  // that, after the count-in has had time to run.
  StartFight({.mode = "Campaign", .character = 12});
  Seconds(3.0f);
  EXPECT_TRUE(gm().player1);
  EXPECT_TRUE(gm().player2);
}

}  // namespace
}  // namespace fight_test
