// A crash mid-frame keeps every frame's writes whole: all of them, or none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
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
// Says on `ready` when the store is open. Runs until killed; it only ever leaves through _exit, never
// back into the test runner.
[[noreturn]] void WriteFramesUntilKilled(const std::string& path, int ready) {
  try {
    auto store = SaveStore::Open(path);
    const char byte = 1;
    if (write(ready, &byte, 1) != 1) _exit(4);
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
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      WriteFramesUntilKilled(path, ready[1]);
    }
    close(ready[1]);
    // Most kills land while frames are being written; every fifth may land while the store opens
    // (its check and backup), however slow the machine is.
    if (kill % 5 != 4) {
      pollfd p{ready[0], POLLIN, 0};
      ASSERT_EQ(poll(&p, 1, 30000), 1) << "the writer never opened the store";
    }
    close(ready[0]);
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
