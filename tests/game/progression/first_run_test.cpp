// First run on an empty store, the singleton across scenes, and the first run landing whole.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/scene_manager.h"
#include "game/progression/database.h"
#include "tests/game/progression/progression_test_support.h"

namespace {

using game::Database;
using progression_test::EngineFixture;

// Checks what a Database writes when it wakes on an empty store, and that this happens once,
// however many copies wake later. Most tests spawn a Database, which generates its data while
// waking, and then run frames, which commit the pending writes and carry out object destruction.
// The store's dump and commit count serve as before and after pictures. These stat names are
// joined into saved keys and share their order with the columns of the star table.
constexpr std::array<const char*, 4> kStats = {"HP", "Damage", "Defense", "Magic"};

// Expected stars, one row per character id and one column per stat in the order of kStats. Row 3,
// for example, gives character 3 an HP star of 3 and a Damage star of 5.
constexpr std::array<std::array<int, 4>, 12> kStarTable = {{
    {3, 3, 3, 3},
    {4, 2, 4, 2},
    {2, 4, 2, 4},
    {3, 5, 2, 2},
    {2, 3, 5, 2},
    {2, 3, 2, 5},
    {5, 2, 3, 2},
    {4, 4, 2, 2},
    {4, 2, 2, 4},
    {2, 4, 2, 4},
    {3, 4, 2, 3},
    {3, 2, 4, 3},
}};

// Builds a saved key: id 3 with the suffix "HPStar" gives "Character3HPStar".
std::string CharacterKey(int id, const std::string& suffix) {
  return "Character" + std::to_string(id) + suffix;
}

class FirstRunTest : public ::testing::Test, protected EngineFixture {};

TEST_F(FirstRunTest, EmptyStoreGetsTheStarTableStartingStatsAndLevels) {
  Database* db = SpawnDatabase();
  EXPECT_EQ(Database::Instance, db);
  EXPECT_EQ(engine::SavedState::GetString("FirstTimeCreateFirstDatabase"), "OK");
  for (int id = 0; id < 12; ++id) {
    SCOPED_TRACE("character " + std::to_string(id));
    for (int k = 0; k < 4; ++k) {
      // The star sets the range of the starting roll. With 3 stars, HP lies in 600 to 799 and each
      // other stat in 30 to 59.
      const int s = kStarTable[id][k];
      EXPECT_EQ(engine::SavedState::GetInt(CharacterKey(id, std::string(kStats[k]) + "Star")), s);
      const int base = engine::SavedState::GetInt(CharacterKey(id, std::string(kStats[k]) + "Original"));
      if (k == 0) {
        EXPECT_GE(base, 300 + 100 * s);
        EXPECT_LE(base, 499 + 100 * s);
      } else {
        EXPECT_GE(base, 10 * s);
        EXPECT_LE(base, 10 * s + 29);
      }
    }
    EXPECT_EQ(db->ReturnLevelCharacter(id), 1);
    EXPECT_EQ(db->ReturnMaxLevel(id), 10);
    EXPECT_EQ(db->ReturnExpCharacter(id), 0);
    // The 0 read above is the default for a missing key, so a new character needs no experience
    // entry.
    EXPECT_FALSE(store.Written(CharacterKey(id, "Exp"))) << "experience starts unwritten";
    // Nothing is earned yet, so the fight stats are the base stats.
    EXPECT_EQ(db->ReturnFullHP(id), db->ReturnOriginalHP(id));
    EXPECT_EQ(db->ReturnCP(id), db->ReturnOriginalHP(id) + db->ReturnOriginalDamage(id) +
                                    db->ReturnOriginalDefense(id) + db->ReturnOriginalMagic(id));
  }
  // The key strings are built from parts, so two different values could end up under one key. A
  // key written first as one type and then as another would show up in this count.
  EXPECT_EQ(store.typeChanges, 0) << "every key keeps one type";
}

TEST_F(FirstRunTest, FirstRunBuildsCampaignsAndTournamentsButNoChallenge) {
  SpawnDatabase();
  for (int c = 0; c < 12; ++c) {
    // Element 11 is the last of a campaign's twelve opponents and element 4 the last of a
    // tournament's five, so these keys show that each ladder was built to its end.
    EXPECT_TRUE(store.Written("Campaign" + std::to_string(c) + "Element11CharacterMagicFull"));
    EXPECT_TRUE(store.Written("Tournament" + std::to_string(c) + "Element4CharacterMagicFull"));
  }
  // rfind with position 0 tests for a prefix: it returns 0 just when the key begins with
  // "Challenge".
  for (const auto& [key, value] : store.dump()) EXPECT_NE(key.rfind("Challenge", 0), 0u) << key;
}

TEST_F(FirstRunTest, SecondStartOnAFilledStoreChangesNothing) {
  SpawnDatabase();
  // This frame commits the first run's writes. Without it they would still be pending and would
  // spoil the commit count taken below.
  engine.RunFrames(1);
  const auto before = store.dump();
  const int commits = store.commits;

  // A later run of the game: the old object is gone, a fresh one wakes over the same store.
  engine.world().DestroyAll();
  // The old instance has to be gone first, or the next Database would stand down as a duplicate
  // and the start over a filled store would not be exercised.
  ASSERT_EQ(Database::Instance, nullptr);
  SpawnDatabase();
  engine.RunFrames(1);
  EXPECT_EQ(store.dump(), before);
  EXPECT_EQ(store.commits, commits) << "nothing was written, so nothing was committed";
}

TEST_F(FirstRunTest, ADuplicateDestroysItsOwnObjectAndGeneratesNothing) {
  Database* first = SpawnDatabase("First");
  engine.RunFrames(1);
  const auto before = store.dump();
  // The Ref turns false once its object is destroyed, which a plain pointer could not show.
  // Destruction is complete after the frame that follows.
  engine::Ref<engine::GameObject> second = SpawnDatabase("Second")->gameObject();
  engine.RunFrames(1);
  EXPECT_FALSE(second) << "the duplicate's object is destroyed";
  EXPECT_EQ(Database::Instance, first);
  EXPECT_EQ(store.dump(), before);
}

TEST_F(FirstRunTest, DuplicateWakingOnAnEmptyStoreStillGeneratesNothing) {
  // Two in one scene build: the first to wake owns the store; the second must neither generate again
  // nor take the first one down with it.
  engine.world().BeginBuild();
  engine::Ref<engine::GameObject> a = engine::CreateGameObject("A");
  a->AddComponent<Database>();
  engine::Ref<engine::GameObject> b = engine::CreateGameObject("B");
  b->AddComponent<Database>();
  engine.world().EndBuild();
  const auto afterFirst = store.dump();
  engine.RunFrames(1);
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(store.dump(), afterFirst);
}

// The menu scene brings its own Database and the fight scene has none, so a trip from menu to
// fight and back tests both survival and the arrival of a second copy.
void BuildMenuScene() { engine::CreateGameObject("Database")->AddComponent<Database>(); }
void BuildFightScene() { engine::CreateGameObject("Arena"); }

TEST_F(FirstRunTest, InstanceSurvivesSceneLoadsAndTheMenuCopyStandsDown) {
  engine::SceneManager::Register("Menu", BuildMenuScene);
  engine::SceneManager::Register("Fight", BuildFightScene);
  engine.LoadSceneNow("Menu");
  Database* kept = Database::Instance;
  ASSERT_NE(kept, nullptr);
  // Comparing Instance with the raw pointer would not prove the object is alive, so a Ref follows
  // it through both loads.
  engine::Ref<Database> ref = kept;

  engine::SceneManager::LoadScene("Fight");
  engine.RunFrames(1);
  EXPECT_TRUE(ref);
  engine::SceneManager::LoadScene("Menu");  // brings a second copy
  // Two frames leave time for the scene load and then for the removal of the copy it brought.
  engine.RunFrames(2);
  EXPECT_TRUE(ref);
  EXPECT_EQ(Database::Instance, kept);
  EXPECT_EQ(engine::FindObjectsOfType<Database>().size(), 1u);
}

TEST_F(FirstRunTest, GenerationAndMarkerAreCommittedTogetherAtTheFrameEnd) {
  SpawnDatabase();
  // Woken outside a frame: the whole first run is still pending, not partly on disk.
  EXPECT_EQ(store.commits, 0);
  EXPECT_TRUE(store.dirty());
  engine.RunFrames(1);
  // The one commit holds both the generated data and the first-run marker. If the marker could
  // reach disk alone, the next start would take an incomplete store for a finished one.
  EXPECT_EQ(store.commits, 1);
  EXPECT_FALSE(store.dirty());
}

}  // namespace
