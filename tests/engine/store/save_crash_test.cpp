// A crash mid-frame keeps every frame's writes whole: all of them, or none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/store/saved_state.h"
#include "tests/engine/store/store_test_support.h"

namespace engine {
namespace {

constexpr int kKeysPerFrame = 10;
constexpr int kKills = 25;

std::string FrameKey(int i) { return "frame-key-" + std::to_string(i); }

// The child: frame after frame, sets every key to the frame number, then commits as the frame end does.
// Runs until killed; it only ever leaves through _exit, never back into the test runner.
[[noreturn]] void WriteFramesUntilKilled(const std::string& path) {
  try {
    auto store = SaveStore::Open(path);
    for (int frame = store->GetInt("frame") + 1; frame < 100000000; ++frame) {
      for (int i = 0; i < kKeysPerFrame; ++i) store->SetInt(FrameKey(i), frame);
      store->SetInt("frame", frame);
      store->Commit();
    }
  } catch (...) {
    _exit(3);
  }
  _exit(2);
}

TEST(SaveCrash, AKilledWriterLeavesWholeFrames) {
  store_test::TempDir dir;
  const std::string path = dir / "save.db";
  std::mt19937 rng(1234567);
  std::uniform_int_distribution<int> delayMicros(1000, 40000);
  int lastFrame = 0;

  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteFramesUntilKilled(path);
    usleep(static_cast<useconds_t>(delayMicros(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own, status " << status;

    store_test::LogCapture logs;
    auto store = SaveStore::Open(path);
    EXPECT_THAT(logs.lines, ::testing::IsEmpty());
    const int frame = store->GetInt("frame");
    EXPECT_GE(frame, lastFrame) << "a committed frame was lost";
    for (int i = 0; i < kKeysPerFrame; ++i) {
      EXPECT_EQ(store->GetInt(FrameKey(i)), frame) << "kill " << kill << ", key " << i;
      EXPECT_EQ(store->HasKey(FrameKey(i)), store->HasKey("frame"));
    }
    lastFrame = frame;
  }
  EXPECT_GT(lastFrame, 0) << "the writer never committed a frame";
}

}  // namespace
}  // namespace engine
