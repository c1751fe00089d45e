// The command line and the quick-start hand-over.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "command_line.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/store/saved_state.h"
#include "game/progression/database.h"
#include "quick_start.h"

namespace {

// EXPECT is used because GoogleTest's ASSERT macros return without a value and so need a void
// function. The message after << is evaluated only on failure, so *error is read only when there
// is an error.
app::CommandLine ParseOk(const std::vector<std::string>& args) {
  app::CommandLine cl;
  auto error = app::Parse(args, cl);
  EXPECT_FALSE(error) << *error;
  return cl;
}

TEST(CommandLine, QuickStartValuesOutsideTheirRangesAreRefusedNotClamped) {
  struct Case {
    std::vector<std::string> args;
    // A piece of text the error must hold somewhere: for some cases just the option's name, for
    // others the range as well.
    const char* mentions;
  };
  // The stage's range follows the mode: 0-11 for Campaign, 0-4 for Tournament, 0-3 for Challenge,
  // while Training refuses stage 1. So 5 is too high for a Tournament though it lies within the
  // Campaign's range. The window-only cases show that --autopilot and --demo, like --headless,
  // count as runs without the window.
  const Case cases[] = {
      {{"--character", "12"}, "--character"},
      {{"--character", "-1"}, "--character"},
      {{"--character", "two"}, "--character"},
      {{"--mode", "Arcade"}, "--mode"},
      {{"--mode", "Campaign", "--stage", "12"}, "takes 0-11, not 12"},
      {{"--mode", "Tournament", "--stage", "5"}, "takes 0-4, not 5"},
      {{"--mode", "Challenge", "--stage", "4"}, "takes 0-3, not 4"},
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
      {{"--headless", "--quality", "2"}, "--quality needs the window"},
      {{"--quality", "3"}, "--quality takes 0-2, not 3"},
      {{"--screenshot", "a.png", "--frames", "10"}, "--frames cannot be combined with --screenshot"},
  };
  for (const Case& c : cases) {
    // A new CommandLine for each case, so that no option set by one can change how the next is
    // judged.
    app::CommandLine cl;
    auto error = app::Parse(c.args, cl);
    // ASSERT ends the test here, since the next line reads through the optional and must not do so
    // when it is empty.
    ASSERT_TRUE(error) << c.args.front();
    EXPECT_NE(error->find(c.mentions), std::string::npos) << *error;
  }
}

TEST(CommandLine, OptionsThatAskForOppositeRunsAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // The message names the pair in a fixed order whatever the order typed: "--fullscreen
  // --headless" is still reported with --headless first.
  const Case cases[] = {
      {{"--autopilot", "3", "--demo"}, "--autopilot cannot be combined with --demo"},
      {{"--window", "800x600", "--autopilot", "3"}, "--autopilot cannot be combined with --window"},
      {{"--autopilot", "3", "--fullscreen"}, "--autopilot cannot be combined with --fullscreen"},
      {{"--headless", "--window", "800x600"}, "--headless cannot be combined with --window"},
      {{"--fullscreen", "--headless"}, "--headless cannot be combined with --fullscreen"},
      {{"--headless", "--at-frame", "30"}, "--headless cannot be combined with --at-frame"},
  };
  for (const Case& c : cases) {
    app::CommandLine cl;
    auto error = app::Parse(c.args, cl);
    ASSERT_TRUE(error) << c.says;
    // rfind with position 0 can match only at the very start, so the message must begin with this
    // text but may go on after it.
    EXPECT_EQ(error->rfind(c.says, 0), 0u) << *error;
  }
}

TEST(CommandLine, NumbersOutOfRangeSayTheRangeAndEchoesStayShort) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // Echoed values are cut to their first 77 characters plus "...", 80 in all. The 500 nines are
  // also far beyond an int, and are answered as no whole number instead of with the range.
  const std::string longValue(500, '9'), longWord(500, 'x');
  const Case cases[] = {
      {{"--character", "12"}, "--character takes 0-11, not 12"},
      {{"--map", "-1"}, "--map takes 0-6, not -1"},
      {{"--autopilot", "9"}, "--autopilot takes 1-5, not 9 (a bot level from 1 to 5)"},
      {{"--frames", "-5"}, "--frames takes 0-2160000, not -5"},
      {{"--character", longValue}, "--character takes a whole number, not '" + std::string(77, '9') + "...'"},
      {{longWord}, "unknown option '" + std::string(77, 'x') + "...'"},
      {{"--mode", longWord},
       "--mode takes Campaign, Tournament, Challenge or Training, not '" + std::string(77, 'x') + "...'"},
  };
  for (const Case& c : cases) {
    app::CommandLine cl;
    auto error = app::Parse(c.args, cl);
    ASSERT_TRUE(error) << c.says;
    // The whole message is compared here, not a part of it, so any change of wording in these
    // errors has to be made in this table too.
    EXPECT_EQ(*error, c.says);
  }
}

TEST(CommandLine, ASaveThatCouldHoldNothingIsRefused) {
  // mkdtemp writes the folder's real name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char folder[] = "/tmp/quillfen-cli-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string fifo = std::string(folder) + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The root folder, a device, a pipe, a path whose closing slash makes it a folder, and two
  // SQLite names for a database kept in memory: none would leave a save file behind. Opening a
  // pipe to read can block until a writer comes, so the pipe also shows that the check does not
  // wait on one.
  for (const std::string& path :
       {std::string("/"), std::string("/dev/null"), fifo, std::string(folder) + "/new/",
        std::string("file:save.db?mode=memory"), std::string(":memory:")}) {
    app::CommandLine cl;
    auto error = app::Parse({"--save", path}, cl);
    ASSERT_TRUE(error) << path;
    EXPECT_NE(error->find("--save"), std::string::npos) << *error;
  }
  // A file that does not exist yet, in a folder that does not either, is a save to make.
  app::CommandLine cl;
  EXPECT_FALSE(app::Parse({"--save", std::string(folder) + "/a/b/save.db"}, cl));
  std::filesystem::remove_all(folder);
}

TEST(CommandLine, ReadsTheQuickStartAndTheWindow) {
  // Stage 4 and map 6 are the last values of their ranges, so this also shows that the upper ends
  // are accepted.
  app::CommandLine cl = ParseOk({"--fight", "--character", "5", "--mode", "Tournament", "--stage", "4",
                                 "--map", "6", "--headless", "--seconds", "2.5"});
  EXPECT_EQ(cl.quickStart.character, 5);
  EXPECT_EQ(cl.quickStart.mode, "Tournament");
  EXPECT_EQ(cl.quickStart.stage, 4);
  EXPECT_EQ(cl.quickStart.map, 6);
  EXPECT_TRUE(cl.headless);
  EXPECT_FLOAT_EQ(cl.seconds, 2.5f);
  EXPECT_EQ(ParseOk({"--window", "1920x1080"}).windowWidth, 1920);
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
  EXPECT_FALSE(cl.quality);
  // Parsed as a run of its own because --frames cannot be combined with the --screenshot used
  // above.
  EXPECT_EQ(ParseOk({"--quality", "2", "--frames", "60"}).quality, 2);
}

TEST(QuickStart, WritesTheKeysTheMenuWouldWrite) {
  engine::Engine engine;
  auto store = engine::SaveStore::OpenInMemory();
  // SavedState is handed a plain pointer while the test keeps ownership, so the store must outlive
  // its use; the Use(nullptr) at the end lets go of it before it is destroyed.
  engine::SavedState::Use(store.get());
  engine::CreateGameObject("Database")->AddComponent<game::Database>();
  // Leftovers of an earlier match: a score that must be reset and the last arena, from which the
  // next one has to wrap round.
  engine::SavedState::SetInt("ScorePlayer1", 1);
  engine::SavedState::SetInt("IDMap", 6);

  // The values are character, mode, stage and map. With no map given the next arena is taken, and
  // after 6, the last, that is 0.
  app::WriteHandOver({3, "Challenge", 2, std::nullopt});
  EXPECT_EQ(engine::SavedState::GetString("ModeGame"), "Offline");
  EXPECT_EQ(engine::SavedState::GetString("TypeOffline"), "Challenge");
  EXPECT_EQ(engine::SavedState::GetInt("IDMainPlayer"), 3);
  EXPECT_EQ(engine::SavedState::GetInt("CurrentIDChallenge"), 2);
  EXPECT_EQ(engine::SavedState::GetInt("ScorePlayer1"), 0);
  EXPECT_EQ(engine::SavedState::GetInt("IDMap"), 0) << "arenas rotate 0..6 as at a menu start";
  // The challenge ladder was drawn for the character being played.
  EXPECT_GT(game::Database::Instance->ReturnLevelCharacterEnemyChallenge(3, 2), 0);

  // A map that is given is stored as it is: 4 stays 4 and does not move on to 5.
  app::WriteHandOver({3, "Campaign", 0, 4});
  EXPECT_EQ(engine::SavedState::GetInt("IDMap"), 4);
  engine::SavedState::Use(nullptr);
}

TEST(QuickStart, TheFirstFightOnAFreshSaveUsesTheFirstArena) {
  engine::Engine engine;
  auto store = engine::SaveStore::OpenInMemory();
  engine::SavedState::Use(store.get());
  // Nothing is saved under IDMap yet. Treating that as arena 0 and moving on would give 1, so a
  // missing key has to be told from a saved 0. There is no Database object either, so a Campaign
  // hand-over has to work without one.
  app::WriteHandOver({0, "Campaign", 0, std::nullopt});
  EXPECT_EQ(engine::SavedState::GetInt("IDMap"), 0);
  engine::SavedState::Use(nullptr);
}

TEST(QuickStart, AHandEditedArenaStillRotatesIntoTheArenas) {
  engine::Engine engine;
  auto store = engine::SaveStore::OpenInMemory();
  engine::SavedState::Use(store.get());
  engine::CreateGameObject("Database")->AddComponent<game::Database>();
  // Adding 1 to INT_MAX overflows, which is undefined for a signed int, so the value has to be
  // checked before it is raised. INT_MIN tests the sign: C++ remainders keep it, and (INT_MIN + 1)
  // % 7 is -1, not an arena.
  for (int saved : {INT_MAX, 6, INT_MIN}) {
    engine::SavedState::SetInt("IDMap", saved);
    app::WriteHandOver({0, "Campaign", 0, std::nullopt});
    EXPECT_EQ(engine::SavedState::GetInt("IDMap"), 0) << "saved " << saved;  // 6 + 1 wraps to the first
  }
  engine::SavedState::Use(nullptr);
}

#ifdef QUILLFEN_BINARY
TEST(QuillfenBinary, BadArgumentsExitWithCodeTwo) {
  for (const char* args : {"--headless --mode Tournament --stage 9", "--headless --save /dev/null",
                           "--autopilot 3 --save :memory:", "--autopilot 2 --demo"}) {
    std::string cmd = std::string(QUILLFEN_BINARY) + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    // system returns a wait status, not the exit code; WEXITSTATUS means something only once
    // WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status)) << args;
    EXPECT_EQ(WEXITSTATUS(status), 2) << args;
  }
}

TEST(QuillfenBinary, AHeadlessRunSaysWhenItsSaveWasStartedAnew) {
  char folder[] = "/tmp/quillfen-cli-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string save = std::string(folder) + "/save.db", err = std::string(folder) + "/err.txt";
  // The file has to exist with unreadable contents, because a missing one is simply a new save and
  // would not bring up the message.
  std::FILE* garbage = std::fopen(save.c_str(), "w");
  ASSERT_NE(garbage, nullptr);
  std::fputs("this is no save, and there is no backup beside it", garbage);
  // Closing flushes the text to disk; the game, a separate process, must find it there.
  std::fclose(garbage);
  const std::string cmd =
      std::string(QUILLFEN_BINARY) + " --headless --frames 1 --save " + save + " >/dev/null 2>" + err;
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  // Losing the save does not fail the run: the exit code stays 0 and the player is told on stderr.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(err);
  // The extra parentheses round the first iterator keep this from being parsed as the declaration
  // of a function.
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(said.find("quillfen: Your save could not be read; a new save was started."), std::string::npos)
      << said;
  std::filesystem::remove_all(folder);
}

// What the dynamic loader would load for the headless runner: none of the window's libraries.
TEST(QuillfenBinary, TheHeadlessRunnerLoadsNeitherSdlNorOpenGl) {
  char folder[] = "/tmp/quillfen-cli-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string listing = std::string(folder) + "/libs.txt";
  // With this variable set, the Linux loader prints the shared libraries it would load, indirect
  // ones included, and exits without running the program. Libraries opened later with dlopen would
  // not be listed.
  const std::string cmd = "LD_TRACE_LOADED_OBJECTS=1 " + std::string(QUILLFEN_BINARY) + " >" + listing;
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(listing);
  const std::string libs((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Proves that the listing has real contents; an empty one would pass every check below.
  EXPECT_NE(libs.find("libc.so"), std::string::npos) << libs;
  for (const char* library : {"libSDL2", "libGL", "libEGL", "libX11", "libasound"})
    EXPECT_EQ(libs.find(library), std::string::npos) << library << " in:\n" << libs;
  std::filesystem::remove_all(folder);
}

// With a display named but none there, the window's run falls back to headless play, through the client;
// without the client beside it, the game says so instead of playing something else.
TEST(QuillfenBinary, AWindowRunGoesToTheClientAndSaysWhenItIsMissing) {
  char folder[] = "/tmp/quillfen-cli-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string dir = folder, save = dir + "/save.db", out = dir + "/out.txt", err = dir + "/err.txt";
  // Runs one frame with the given binary and returns its exit code, or -1 if it did not exit
  // normally. Each run overwrites both output files, so text() shows the latest run only.
  auto play = [&](const std::string& binary) {
    // Clearing the Wayland display and SDL's driver choice stops the tester's own desktop from
    // supplying a window; the X display named here is one where no server is expected.
    const std::string cmd = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9876 " + binary +
                            " --frames 1 --save " + save + " >" + out + " 2>" + err;
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  auto text = [](const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(play(QUILLFEN_BINARY), 0) << text(err);
  EXPECT_NE(text(out).find("\"player1\""), std::string::npos) << text(out);

  // The copy stands alone in the temporary folder, so there is no client beside it to hand the run
  // to.
  const std::string alone = dir + "/quillfen";
  std::filesystem::copy_file(QUILLFEN_BINARY, alone);
  // The add option puts the owner's execute bit on top of the copy's other permissions instead of
  // replacing them.
  std::filesystem::permissions(alone, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  // A window that cannot be started exits with 1, apart from the 2 that bad arguments give.
  EXPECT_EQ(play(alone), 1);
  EXPECT_NE(text(err).find("quillfen: cannot start the window"), std::string::npos) << text(err);
  // The first run printed a result on stdout; an empty one here shows that no match was played in
  // its place.
  EXPECT_EQ(text(out), "");
  std::filesystem::remove_all(folder);
}
#endif

}  // namespace
