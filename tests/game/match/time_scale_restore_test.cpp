// The time scale comes back to 1 when the user leaves a panel or the fight scene: at once, whatever
// slowed it, and the next scene starts at normal speed.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/coro/scheduler.h"
#include "game/match/ui_panel.h"
#include "tests/game/match/fight_scene_fixture.h"
#include "tests/game/match/slow_motion_fixture.h"

namespace fight_test {
namespace {

// Notes the time scale the scene's first frame runs at.
float g_startScale = -1.0f;
// Slows time, leaves the fight or closes a panel, and reads the time scale right after the call
// and again some frames later. The scale is global and outlives a scene, so a value left behind
// would carry into the next one. The probe records what the menu scene sees when it starts; -1 in
// g_startScale means no probe has run yet.
class StartProbe : public engine::Behaviour<StartProbe> {
 public:
  void Start() override { g_startScale = engine::Time::timeScale(); }
};

class TimeScaleRestoreTest : public FightTest {
 protected:
  TimeScaleRestoreTest() {
    engine::SceneManager::Register("MainMenu",
                                   [] { engine::CreateGameObject("Probe")->AddComponent<StartProbe>(); });
  }
  // A slow motion cut short never reaches the lines that put the physics step back, so 0.004 s
  // would otherwise stay for the next test.
  ~TimeScaleRestoreTest() override { engine::Time::SetFixedDeltaTime(0.02f); }

  void StartSlowMotion() {
    // Five scaled seconds at 0.3 last over 16 s of real time, so the slow motion cannot end by
    // itself within the few frames these tests run.
    engine::CreateGameObject("Reaction")->AddComponent<SlowMotion>()->seconds = 5.0f;
    Frames(1);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  }
};

TEST_F(TimeScaleRestoreTest, LeavingTheFightDuringSlowMotionStartsTheNextSceneAtNormalSpeed) {
  const struct {
    const char* way;
    void (game::GameManager::*leave)();
    const char* nextScene;
  } ways[] = {
      {"ExitGame", &game::GameManager::ExitGame, "MainMenu"},
      {"RestartOrNextLevelGame", &game::GameManager::RestartOrNextLevelGame, "GameplayOffline"},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    StartFight({.mode = "Campaign"});
    StartSlowMotion();
    // Cleared on each pass so that a scale noted earlier cannot stand in for this one.
    g_startScale = -1.0f;
    (gm().*w.leave)();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "at once, before the scene goes";
    // This frame swaps the scene; the one after it runs Start in the new scene, which is when the
    // probe reports.
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, w.nextScene);
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    if (std::string(w.nextScene) == "MainMenu") {
      EXPECT_FLOAT_EQ(g_startScale, 1.0f);
    }
  }
}

TEST_F(TimeScaleRestoreTest, ClosingAPanelRestoresTheTimeScaleOnlyWhenItSaysSo) {
  for (bool isNormalTimeScale : {true, false}) {
    SCOPED_TRACE(isNormalTimeScale);
    StartFight({.mode = "Campaign"});
    auto* panel = engine::CreateGameObject("Panel")->AddComponent<game::UIPanel>();
    panel->isNormalTimeScale = isNormalTimeScale;
    engine::Time::SetTimeScale(0.3f);
    panel->ClosePanel();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), isNormalTimeScale ? 1.0f : 0.3f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The panel's object is already switched off here; the extra frames show that the scale does
    // not move later in either case.
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), isNormalTimeScale ? 1.0f : 0.3f);
    engine::Time::SetTimeScale(1.0f);
  }
}

TEST_F(TimeScaleRestoreTest, TheRestoreUndoesSlowdownsUntilItFindsNormalSpeedThenEndsAFrameLater) {
  StartFight({.mode = "Campaign"});
  auto* panel = engine::CreateGameObject("Panel")->AddComponent<game::UIPanel>();
  engine::Time::SetTimeScale(0.5f);
  const engine::SequenceHandle restore = panel->StartSequence(panel->ReturnTimeScaleNormal());
  // No frame has run yet: starting the sequence carries it to its first wait, and by then it has
  // set 1.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

  // Slowed again before it looks: put back.
  engine::Time::SetTimeScale(0.3f);
  Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_TRUE(restore.IsRunning());

  // It finds 1, waits one frame and is gone: a later slowdown stays.
  Frames(2);
  EXPECT_FALSE(restore.IsRunning());
  engine::Time::SetTimeScale(0.3f);
  Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(TimeScaleRestoreTest, ThePhysicsStepIsLeftToTheFighters) {
  StartFight({.mode = "Campaign"});
  StartSlowMotion();
  gm().ExitGame();
  // ExitGame resets the time scale but not the physics step, so the value set by SlowMotion is
  // still there.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.004f);
}

}  // namespace
}  // namespace fight_test
