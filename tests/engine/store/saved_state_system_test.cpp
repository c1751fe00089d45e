/*
 * Checks when values written through SavedState reach the SQLite file: at the end of a frame that
 * wrote, on pause and on quit, but not on resume. The fixture points SavedState at a store in a
 * temporary folder and adds the system under test to a headless engine. The tests then compare the
 * store's dirty flag with what DiskInt reads through a separate connection, which sees committed
 * data only. The last test runs with no store in use and expects values to be served from memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/store/saved_state.h"
#include "tests/engine/store/store_test_support.h"

namespace engine {
namespace {

using store_test::DiskInt;
using store_test::TempDir;

// Writes in Update and looks at the file from LateUpdate, still inside the frame.
class CoinCounter : public Behaviour<CoinCounter> {
 public:
  void Update() override {
    if (write) SavedState::SetInt("coins", ++coins);
  }
  void LateUpdate() override { onDiskDuringFrame = DiskInt(path, "coins"); }

  std::string path;
  bool write = true;
  int coins = 0;
  std::optional<long long> onDiskDuringFrame;
};

class SavedStateSystemTest : public ::testing::Test {
 protected:
  SavedStateSystemTest() {
    store = SaveStore::Open(path);
    SavedState::Use(store.get());
    engine.AddSystem<SavedStateSystem>();
  }
  // This body runs before the members are destroyed, so SavedState drops its raw pointer while the
  // store still exists.
  ~SavedStateSystemTest() override { SavedState::Use(nullptr); }

  // Declaration order matters: path is built from dir and store is opened in the constructor from
  // path. Destruction runs in reverse, so the engine goes first, then the store, and the folder is
  // removed last.
  TempDir dir;
  std::string path = dir / "save.db";
  std::unique_ptr<SaveStore> store;
  Engine engine;
};

TEST_F(SavedStateSystemTest, CommitsAtTheEndOfAFrameThatWrote) {
  auto* counter = CreateGameObject("counter")->AddComponent<CoinCounter>();
  counter->path = path;

  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_FALSE(counter->onDiskDuringFrame.has_value()) << "nothing reaches the file before the frame ends";
  EXPECT_EQ(DiskInt(path, "coins"), 1);
  EXPECT_FALSE(store->dirty());

  engine.Frame(Engine::kHeadlessFrame);
  // Update has already set 2 in this second frame, but LateUpdate still reads 1, which the first
  // frame committed.
  EXPECT_EQ(counter->onDiskDuringFrame, 1);
  EXPECT_EQ(DiskInt(path, "coins"), 2);

  counter->write = false;
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_EQ(DiskInt(path, "coins"), 2);
}

TEST_F(SavedStateSystemTest, CommitsOnPauseAndQuit) {
  struct Case {
    const char* what;
    std::function<void(Engine&)> trigger;
    bool commits;
  };
  const Case cases[] = {
      {"pause", [](Engine& e) { e.Pause(true); }, true},
      {"resume", [](Engine& e) { e.Pause(false); }, false},
      {"quit", [](Engine& e) { e.Quit(); }, true},
  };
  int value = 0;
  for (const Case& c : cases) {
    // The resume case leaves its value uncommitted, so this commit gives the next case a clean
    // start. Because value grows each time, an old number on disk cannot pass for the new one:
    // resume writes 2 while the file still holds 1.
    store->Commit();
    SavedState::SetInt("coins", ++value);
    c.trigger(engine);
    EXPECT_EQ(DiskInt(path, "coins") == value, c.commits) << c.what;
    EXPECT_EQ(store->dirty(), !c.commits) << c.what;
  }
}

TEST(SavedState, WithNoStoreInUseServesFromMemory) {
  SavedState::Use(nullptr);
  SavedState::SetString("SavedStateTest.name", "Wren");
  EXPECT_EQ(SavedState::GetString("SavedStateTest.name"), "Wren");
  SavedState::Save();
  EXPECT_FALSE(SavedState::store().dirty());
}

}  // namespace
}  // namespace engine
