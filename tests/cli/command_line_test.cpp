// The command line and the quick-start hand-over.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <string>

#include "command_line.h"
#include "engine/core/engine.h"
#include "engine/store/saved_state.h"
#include "game/progression/database.h"
#include "quick_start.h"

namespace {

app::CommandLine ParseOk(const std::vector<std::string>& args) {
  app::CommandLine cl;
  auto error = app::Parse(args, cl);
  EXPECT_FALSE(error) << *error;
  return cl;
}

TEST(CommandLine, QuickStartValuesOutsideTheirRangesAreRefusedNotClamped) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  const Case cases[] = {
      {{"--character", "12"}, "--character"},
      {{"--character", "-1"}, "--character"},
      {{"--character", "two"}, "--character"},
      {{"--mode", "Arcade"}, "--mode"},
      {{"--mode", "Campaign", "--stage", "12"}, "0 to 11"},
      {{"--mode", "Tournament", "--stage", "5"}, "0 to 4"},
      {{"--mode", "Challenge", "--stage", "4"}, "0 to 3"},
      {{"--mode", "Training", "--stage", "1"}, "Training"},
      {{"--map", "7"}, "--map"},
      {{"--window", "100x100"}, "--window"},
      {{"--seconds", "-3"}, "--seconds"},
      {{"--stage"}, "needs a value"},
      {{"--bogus"}, "unknown option"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the window"},
      {{"--autopilot", "3", "--screenshot", "a.png"}, "--screenshot needs the window"},
      {{"--headless", "--showcase"}, "--showcase needs the window"},
      {{"--demo", "--showcase"}, "--showcase needs the window"},
      {{"--headless", "--frame-stats"}, "--frame-stats needs the window"},
      {{"--autopilot", "2", "--frame-stats"}, "--frame-stats needs the window"},
  };
  for (const Case& c : cases) {
    app::CommandLine cl;
    auto error = app::Parse(c.args, cl);
    ASSERT_TRUE(error) << c.args.front();
    EXPECT_NE(error->find(c.mentions), std::string::npos) << *error;
  }
}

TEST(CommandLine, ReadsTheQuickStartAndTheWindow) {
  app::CommandLine cl = ParseOk({"--fight", "--character", "5", "--mode", "Tournament", "--stage", "4",
                                 "--map", "6", "--window", "1920x1080", "--headless", "--seconds", "2.5"});
  EXPECT_EQ(cl.quickStart.character, 5);
  EXPECT_EQ(cl.quickStart.mode, "Tournament");
  EXPECT_EQ(cl.quickStart.stage, 4);
  EXPECT_EQ(cl.quickStart.map, 6);
  EXPECT_EQ(cl.windowWidth, 1920);
  EXPECT_TRUE(cl.headless);
  EXPECT_FLOAT_EQ(cl.seconds, 2.5f);
}

TEST(CommandLine, ReadsTheWindowOnlyOptions) {
  const app::CommandLine cl = ParseOk(
      {"--showcase", "--fullscreen", "--screenshot", "shot.png", "--at-frame", "30", "--frame-stats"});
  EXPECT_TRUE(cl.showcase);
  EXPECT_TRUE(cl.fullscreen);
  EXPECT_EQ(cl.screenshotPath, "shot.png");
  EXPECT_EQ(cl.screenshotFrame, 30);
  EXPECT_TRUE(cl.frameStats);
  EXPECT_FALSE(cl.headless);
}

TEST(QuickStart, WritesTheKeysTheMenuWouldWrite) {
  engine::Engine engine;
  auto store = engine::SaveStore::OpenInMemory();
  engine::SavedState::Use(store.get());
  engine::CreateGameObject("Database")->AddComponent<game::Database>();
  engine::SavedState::SetInt("ScorePlayer1", 1);
  engine::SavedState::SetInt("IDMap", 6);

  app::WriteHandOver({3, "Challenge", 2, std::nullopt});
  EXPECT_EQ(engine::SavedState::GetString("ModeGame"), "Offline");
  EXPECT_EQ(engine::SavedState::GetString("TypeOffline"), "Challenge");
  EXPECT_EQ(engine::SavedState::GetInt("IDMainPlayer"), 3);
  EXPECT_EQ(engine::SavedState::GetInt("CurrentIDChallenge"), 2);
  EXPECT_EQ(engine::SavedState::GetInt("ScorePlayer1"), 0);
  EXPECT_EQ(engine::SavedState::GetInt("IDMap"), 0) << "arenas rotate 0..6 as at a menu start";
  // The challenge ladder was drawn for the character being played.
  EXPECT_GT(game::Database::Instance->ReturnLevelCharacterEnemyChallenge(3, 2), 0);

  app::WriteHandOver({3, "Campaign", 0, 4});
  EXPECT_EQ(engine::SavedState::GetInt("IDMap"), 4);
  engine::SavedState::Use(nullptr);
}

TEST(QuickStart, TheFirstFightOnAFreshSaveUsesTheFirstArena) {
  engine::Engine engine;
  auto store = engine::SaveStore::OpenInMemory();
  engine::SavedState::Use(store.get());
  app::WriteHandOver({0, "Campaign", 0, std::nullopt});
  EXPECT_EQ(engine::SavedState::GetInt("IDMap"), 0);
  engine::SavedState::Use(nullptr);
}

#ifdef QUILLFEN_BINARY
TEST(QuillfenBinary, BadArgumentsExitWithCodeTwo) {
  std::string cmd = std::string(QUILLFEN_BINARY) + " --headless --mode Tournament --stage 9 2>/dev/null";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}
#endif

}  // namespace
