// The headless match: the autopilot's command line, the runner's exit codes and summary, and that one
// seed always plays the same match.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "engine/store/saved_state.h"
#include "match_runner.h"

namespace {

// Builds match options, plays them through RunMatch and checks the report it returns: winner,
// rounds, frame count and exit code. Matches are compared with each other by JSON, text or hash.
// The command-line tests call Parse alone and play nothing, and the last tests run the built
// program as a child process when QUILLFEN_BINARY is defined. Options sets only mode, stage and
// seed, so a test that needs a save path, frame limit or bot level sets it on the returned copy.
app::MatchOptions Options(const std::string& mode, int stage, unsigned long long seed) {
  app::MatchOptions o;
  o.quickStart.mode = mode;
  o.quickStart.stage = stage;
  o.seed = seed;
  return o;
}

TEST(AutopilotCommandLine, ReadsTheLevelAndTheFrameLimit) {
  app::CommandLine cl;
  ASSERT_FALSE(app::Parse({"--headless", "--autopilot", "4", "--max-frames", "900"}, cl));
  EXPECT_EQ(cl.autopilot, 4);
  EXPECT_EQ(cl.maxFrames, 900);
}

TEST(AutopilotCommandLine, RefusesWhatDoesNotApply) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // The levels 0 and 6 sit just outside the accepted range on either side. A frame limit without
  // an autopilot must name the flag it depends on, while --seconds beside an autopilot must point
  // to --max-frames.
  const Case cases[] = {
      {{"--autopilot", "0"}, "1 to 5"},
      {{"--autopilot", "6"}, "1 to 5"},
      {{"--autopilot"}, "needs a value"},
      {{"--max-frames", "100"}, "--autopilot"},
      {{"--autopilot", "3", "--max-frames", "0"}, "--max-frames"},
      {{"--autopilot", "3", "--seconds", "5"}, "--max-frames"},
  };
  for (const Case& c : cases) {
    // A fresh object for each row keeps values stored by one parse from reaching the next.
    app::CommandLine cl;
    auto error = app::Parse(c.args, cl);
    ASSERT_TRUE(error) << c.args.front();
    EXPECT_NE(error->find(c.mentions), std::string::npos) << *error;
  }
}

// The strongest campaign opponent against a fresh level-1 fighter: a short match that is decided.
TEST(MatchRunner, PlaysADecidedMatchToItsEnd) {
  const app::MatchReport r = app::RunMatch(Options("Campaign", 11, 1));
  ASSERT_EQ(r.exitCode, 0) << r.error;
  // An assertion that stops the test, because the winner is dereferenced below as an index into
  // the score.
  ASSERT_TRUE(r.winner);
  EXPECT_EQ(r.score[static_cast<size_t>(*r.winner)], 2);
  ASSERT_GE(r.rounds.size(), 2u) << "the scene reloads for every round";
  for (size_t i = 0; i < r.rounds.size(); ++i) {
    const app::RoundReport& round = r.rounds[i];
    EXPECT_EQ(round.round, static_cast<int>(i) + 1);
    ASSERT_TRUE(round.winner);
    // Sides are 0 and 1, so one minus the winner is the loser: winner 1 reads hp[0].
    EXPECT_EQ(round.hp[1 - static_cast<size_t>(*round.winner)], 0) << "the loser of a round is dead";
    EXPECT_GT(round.framesPlayed, 0);
  }
  EXPECT_EQ(r.opponentBot, 5);
}

// A decided match on a real save plays on to the result panel, which grants what the game would.
TEST(MatchRunner, ADecidedMatchOnASaveEarnsItsRewards) {
  const std::string path =
      ::testing::TempDir() + "quillfen_match_runner_rewards_" + std::to_string(::getpid()) + ".db";
  // The process id keeps concurrent test processes apart, and this removal clears a file left
  // under the same name, so the count below starts from nothing.
  std::remove(path.c_str());
  app::MatchOptions o = Options("Campaign", 11, 1);
  o.savePath = path;
  const app::MatchReport r = app::RunMatch(o);
  ASSERT_EQ(r.exitCode, 0) << r.error;
  // The rewards are read back from the file once the match has returned, so they must have been
  // written to disk and not just held in memory.
  const auto store = engine::SaveStore::Open(path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("CountRateGame"), 1);
  const std::string character = "Character" + std::to_string(r.character);
  // Either sign is enough, so a character that went up a level passes even if its Exp reads 0.
  EXPECT_TRUE(store->GetInt(character + "Exp") > 0 || store->GetInt(character + "Level") > 1)
      << "a win or a loss against the top campaign opponent earns experience";
  std::remove(path.c_str());
}

TEST(MatchRunner, TheFrameLimitStopsAMatch) {
  app::MatchOptions o = Options("Campaign", 0, 1);
  o.maxFrames = 400;  // the count-in and a few seconds of play
  const app::MatchReport r = app::RunMatch(o);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.frames, 400);
  EXPECT_FALSE(r.winner);
  // The round that was cut short is still reported, without a winner and with the HP it stood at.
  ASSERT_EQ(r.rounds.size(), 1u);
  EXPECT_FALSE(r.rounds[0].winner);
  EXPECT_GT(r.rounds[0].hp[0], 0);
}

TEST(MatchRunner, OneSeedPlaysTheSameMatchEveryTime) {
  const std::string first = app::ToJson(app::RunMatch(Options("Campaign", 11, 7)));
  const app::MatchReport other = app::RunMatch(Options("Campaign", 11, 8));
  // Seed 8 has just played in the same process, so anything it left behind would show up as a
  // difference from the first run.
  const std::string again = app::ToJson(app::RunMatch(Options("Campaign", 11, 7)));
  EXPECT_EQ(first, again);
  EXPECT_EQ(app::ToJson(app::RunMatch(Options("Campaign", 11, 7))), first)
      << "a run in between changes nothing";
  // Without this, a summary that ignored the seed would pass the equalities above.
  EXPECT_NE(app::ToJson(other), first);
}

// Headless play skips the view-only components (cameras, scrolling, spinning props, particles); the
// windowed game runs them. Both must play the very same match, whatever the mode and the opponent.
TEST(MatchRunner, SimulationOnlyPlaysTheSameMatchAsTheWindowedGame) {
  struct Case {
    const char* mode;
    int stage;
    unsigned long long seed;
    int autopilot;
  };
  const Case cases[] = {
      {"Campaign", 11, 2, 3},
      {"Campaign", 4, 5, 1},
      {"Tournament", 2, 9, 5},
      {"Challenge", 1, 4, 2},
  };
  for (const Case& c : cases) {
    app::MatchOptions o = Options(c.mode, c.stage, c.seed);
    o.autopilot = c.autopilot;
    // Both runs share the limit, so a match cut off at 6000 frames still compares like for like.
    o.maxFrames = 6000;
    o.simulationOnly = true;
    const app::MatchReport headless = app::RunMatch(o);
    o.simulationOnly = false;
    const app::MatchReport windowed = app::RunMatch(o);
    // Two matches can part on the way and still end in the same summary, so the hash is compared
    // as well as the text.
    EXPECT_EQ(headless.hash, windowed.hash) << c.mode << " stage " << c.stage << " seed " << c.seed;
    EXPECT_EQ(app::ToText(headless), app::ToText(windowed)) << c.mode << " stage " << c.stage;
  }
}

#ifdef QUILLFEN_BINARY
// An exit code of -1 means the pipe could not be opened or the process did not exit normally,
// which matches no expected code.
struct ProcessRun {
  int exitCode = -1;
  std::string out;
};

// The command goes through the shell, which splits the arguments at spaces and drops stderr, so
// the result holds stdout alone. Output is read to its end before pclose waits for the child.
ProcessRun Quillfen(const std::string& args) {
  ProcessRun run;
  const std::string cmd = std::string(QUILLFEN_BINARY) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

TEST(QuillfenBinary, AnAutopilotMatchExitsByHowItEnded) {
  struct Case {
    const char* args;
    int exitCode;
    const char* prints;  // null: nothing on stdout
  };
  // A finished match exits with 0 and one stopped by its limit with 3, both with a summary;
  // refused arguments exit with 2.
  const Case cases[] = {
      {"--headless --fight --stage 11 --autopilot 3 --seed 1", 0, "\"decided\": true"},
      {"--headless --fight --autopilot 3 --max-frames 300 --seed 1", 3, "\"decided\": false"},
      {"--headless --fight --autopilot 9", 2, nullptr},
      {"--headless --fight --max-frames 300", 2, nullptr},
  };
  for (const Case& c : cases) {
    const ProcessRun run = Quillfen(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
    if (c.prints)
      EXPECT_NE(run.out.find(c.prints), std::string::npos) << c.args << "\n" << run.out;
    else
      EXPECT_EQ(run.out, "") << c.args;
  }
}

TEST(QuillfenBinary, TwoRunsOfOneSeedPrintTheSameSummary) {
  const char* args = "--headless --fight --stage 10 --autopilot 3 --seed 42";
  const ProcessRun first = Quillfen(args);
  const ProcessRun second = Quillfen(args);
  // Two runs that failed alike would also print the same output, so success is required first.
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.out, second.out);
}
#endif

}  // namespace
