/*
 * Covers the everyday life of the key-value store: defaults, reads that see waiting writes,
 * commits, values kept across a reopen, type changes, and where the file goes. A Set call changes
 * what the open store reads back and marks it dirty; Commit, or closing the store, carries the
 * waiting keys to the prefs table. Where a test must know what is on disk while the store is open,
 * it asks through a second SQLite connection. The last test covers the default path, which is
 * worked out from environment variables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/store/saved_state.h"
#include "tests/engine/store/store_test_support.h"

namespace engine {
namespace {

using store_test::DiskInt;
using store_test::LogCapture;
using store_test::TempDir;
using ::testing::HasSubstr;

class SaveStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<SaveStore> Open() { return SaveStore::Open(path); }
  // Declared before path, which is built from it, as members are initialised in the order of their
  // declaration. The stores are locals of the test bodies, so they close before the fixture
  // removes the folder.
  TempDir dir;
  std::string path = dir / "save.db";
};

TEST_F(SaveStoreTest, MissingKeysReadTheirDefaults) {
  auto fromFile = Open();
  auto inMemory = SaveStore::OpenInMemory();
  for (SaveStore* s : {fromFile.get(), inMemory.get()}) {
    EXPECT_EQ(s->GetInt("nothing"), 0);
    EXPECT_EQ(s->GetFloat("nothing"), 0.0f);
    EXPECT_EQ(s->GetString("nothing"), "");
    EXPECT_EQ(s->GetInt("nothing", 42), 42);
    EXPECT_EQ(s->GetFloat("nothing", 2.5f), 2.5f);
    EXPECT_EQ(s->GetString("nothing", "fallback"), "fallback");
    // Reading with a default must not store that default, or the key would now exist and the store
    // would have something to commit.
    EXPECT_FALSE(s->HasKey("nothing"));
    EXPECT_FALSE(s->dirty());
  }
}

TEST_F(SaveStoreTest, ReadsSeeWritesBeforeAnyCommit) {
  auto s = Open();
  s->SetInt("coins", 120);
  s->SetFloat("volume", 0.75f);
  s->SetString("name", "Wren");
  EXPECT_TRUE(s->dirty());
  EXPECT_EQ(s->GetInt("coins"), 120);
  EXPECT_EQ(s->GetFloat("volume"), 0.75f);
  EXPECT_EQ(s->GetString("name"), "Wren");
  EXPECT_TRUE(s->HasKey("coins"));
  // DiskInt sees committed rows only, so finding no value here proves that the reads above were
  // answered from writes still waiting.
  EXPECT_FALSE(DiskInt(path, "coins").has_value());

  s->Commit();
  EXPECT_FALSE(s->dirty());
  EXPECT_EQ(DiskInt(path, "coins"), 120);
}

TEST_F(SaveStoreTest, WritingTheHeldValueAgainLeavesNothingToCommit) {
  auto s = Open();
  s->SetInt("coins", 5);
  s->SetFloat("zero", 0.0f);
  s->Commit();
  s->SetInt("coins", 5);
  s->SetFloat("zero", 0.0f);
  EXPECT_FALSE(s->dirty());
  s->SetFloat("zero", -0.0f);  // another bit pattern, so a real change
  EXPECT_TRUE(s->dirty());
}

TEST_F(SaveStoreTest, ValuesSurviveCloseAndReopen) {
  struct IntCase {
    std::string key;
    int value;
  };
  // Floats are held as bit patterns because a NaN does not equal itself while 0.0 equals -0.0, so
  // comparing them as floats would prove nothing for these cases. A signalling NaN that was
  // quieted on the way would show too: 0x7f812345 with bit 0x00400000 set becomes 0x7fc12345.
  struct FloatCase {
    std::string key;
    uint32_t bits;
  };
  struct StringCase {
    std::string key;
    std::string value;
  };
  const IntCase ints[] = {{"zero", 0},
                          {"negative", -17},
                          {"min", std::numeric_limits<int>::min()},
                          {"max", std::numeric_limits<int>::max()},
                          {"", 9}};  // the empty key is a key like any other
  const FloatCase floats[] = {
      {"fraction", std::bit_cast<uint32_t>(0.1f)},
      {"negative", std::bit_cast<uint32_t>(-2.75f)},
      {"large", std::bit_cast<uint32_t>(std::numeric_limits<float>::max())},
      {"tiny", std::bit_cast<uint32_t>(std::numeric_limits<float>::denorm_min())},
      {"negative zero", 0x80000000u},
      {"infinity", std::bit_cast<uint32_t>(-std::numeric_limits<float>::infinity())},
      {"quiet nan with payload", 0x7fc12345u},
      {"signalling nan", 0x7f812345u},
  };
  const StringCase strings[] = {
      {"empty", ""},
      {"ascii", "Quillfen"},
      {"non-ascii", "\xc3\xa9t\xc3\xa9 \xe2\x9c\x93 \xe6\x97\xa5\xe6\x9c\xac"},
      {"inner nul", std::string("a\0b", 3)},
      {"not utf-8", "\xff\xfe\x80"},
      {"long", std::string(100000, 'q')},
  };
  {
    auto s = Open();
    // The prefixes keep the three tables apart: "negative" is both an int and a float case, and a
    // key holds one type.
    for (const auto& c : ints) s->SetInt("i." + c.key, c.value);
    for (const auto& c : floats) s->SetFloat("f." + c.key, std::bit_cast<float>(c.bits));
    for (const auto& c : strings) s->SetString("s." + c.key, c.value);
  }  // closing commits
  auto s = Open();
  // The defaults -1, 1.0 and "?" are not among the cases, so a lost row cannot pass as a kept one.
  // With a default of 0 the "zero" case could not tell.
  for (const auto& c : ints) EXPECT_EQ(s->GetInt("i." + c.key, -1), c.value) << c.key;
  for (const auto& c : floats)
    EXPECT_EQ(std::bit_cast<uint32_t>(s->GetFloat("f." + c.key, 1.0f)), c.bits) << c.key;
  for (const auto& c : strings) EXPECT_EQ(s->GetString("s." + c.key, "?"), c.value) << c.key;
}

// Frames as big as a first run's: the map grows under keys already waiting, rows go in batches with a
// remainder, and a key written twice in a frame is saved with its last value, also when it changes type.
TEST_F(SaveStoreTest, BigFramesCommitEveryKeyWithItsLastValue) {
  constexpr int kKeys = 2049;
  auto key = [](int i) {
    return "Campaign" + std::to_string(i % 12) + "Element" + std::to_string(i) + "Level";
  };
  {
    auto s = Open();
    s->SetInt("first", 1);
    for (int i = 0; i < kKeys; ++i) s->SetInt(key(i), i);
    s->SetInt("first", 2);
    s->Commit();
    // Rewrites every third key, 683 of the 2049, and the next loop turns the first ten of those, 0
    // to 27, into strings within the same frame. Key 3 must therefore end as "was -3", key 30 as
    // -30 and key 31 as its first value, 31.
    for (int i = 0; i < kKeys; i += 3) s->SetInt(key(i), -i);
    for (int i = 0; i < 30; i += 3) s->SetString(key(i), "was " + std::to_string(-i));
    s->SetString("first", "a string now");
    s->Commit();
  }
  auto s = Open();
  EXPECT_EQ(s->GetString("first"), "a string now");
  for (int i = 0; i < kKeys; ++i) {
    if (i < 30 && i % 3 == 0)
      ASSERT_EQ(s->GetString(key(i)), "was " + std::to_string(-i)) << key(i);
    else
      ASSERT_EQ(s->GetInt(key(i), 7), i % 3 == 0 ? -i : i) << key(i);
  }
}

// The store updates rows it knows the file holds; rows removed behind its back are written again.
TEST_F(SaveStoreTest, RowsRemovedBehindTheStoresBackAreWrittenAgain) {
  constexpr int kKeys = 1000;
  auto key = [](int i) { return "Character" + std::to_string(i) + "Exp"; };
  auto s = Open();
  for (int i = 0; i < kKeys; ++i) s->SetInt(key(i), i);
  s->Commit();
  ASSERT_TRUE(store_test::ExecSql(path, "DELETE FROM prefs WHERE rowid % 7 = 0"));
  // Each value goes up by one because writing the held value again would leave nothing to commit,
  // and the deleted rows would not be sent to the file.
  for (int i = 0; i < kKeys; ++i) s->SetInt(key(i), i + 1);
  s->Commit();
  s.reset();
  for (int i = 0; i < kKeys; ++i) ASSERT_EQ(DiskInt(path, key(i)), i + 1) << key(i);
}

TEST_F(SaveStoreTest, AKeyHoldsOneType) {
  LogCapture logs;
  auto s = Open();
  s->SetInt("level", 4);
  // The int 4 is not converted to 4.0 or "4": a read with another type is treated like a missing
  // key and gets the caller's default.
  EXPECT_EQ(s->GetFloat("level", 1.5f), 1.5f);
  EXPECT_EQ(s->GetString("level", "none"), "none");
  EXPECT_EQ(s->GetInt("level"), 4);
  EXPECT_TRUE(logs.lines.empty()) << "reads with another type are quiet";

  s->SetString("level", "four");
  EXPECT_EQ(s->GetInt("level", -1), -1);
  EXPECT_EQ(s->GetString("level"), "four");
  ASSERT_EQ(logs.lines.size(), 1u);
  EXPECT_THAT(logs.lines[0], HasSubstr("'level'"));

  // Two more type changes, string to float and float to int, add no line because this key has been
  // logged already. The speed key below still gets a line of its own.
  s->SetFloat("level", 4.0f);
  s->SetInt("level", 5);
  EXPECT_EQ(logs.lines.size(), 1u) << "logged once per key";
  s->SetFloat("speed", 1.0f);
  s->SetInt("speed", 2);
  ASSERT_EQ(logs.lines.size(), 2u);
  EXPECT_THAT(logs.lines[1], HasSubstr("'speed'"));

  // The reset comes first because the assignment alone would open the second store before the old
  // one had closed and committed.
  s.reset();
  s = Open();
  EXPECT_EQ(s->GetInt("level"), 5);
  EXPECT_EQ(s->GetString("level", "gone"), "gone");
}

TEST_F(SaveStoreTest, AFailedCommitKeepsItsKeysForTheNextOne) {
  auto s = Open();
  s->SetInt("coins", 1);
  s->Commit();
  // Another connection holding the write lock, as a second copy of the game would.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, before this connection changes anything, so the
  // store's commits fail until the rollback.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture logs;
  s->SetInt("coins", 2);
  s->Commit();
  s->Commit();
  EXPECT_TRUE(s->dirty());
  EXPECT_EQ(logs.lines.size(), 1u) << "logged once while it keeps failing";

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // There is no new SetInt here: the 2 set during the lock must still be waiting and go out with
  // this commit.
  s->Commit();
  EXPECT_FALSE(s->dirty());
  EXPECT_EQ(DiskInt(path, "coins"), 2);
}

TEST_F(SaveStoreTest, AnUnwritablePlaceFallsBackToMemory) {
  store_test::WriteFile(dir / "blocker", "a file where a folder should be");
  LogCapture logs;
  // A folder cannot be made beneath a plain file, even by a user whom permissions would not stop,
  // so this fails for every account.
  auto s = SaveStore::Open(dir / "blocker/quillfen/save.db");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(logs.lines.size(), 1u);
  s->SetInt("coins", 3);
  s->Commit();
  EXPECT_EQ(s->GetInt("coins"), 3);
  EXPECT_FALSE(s->dirty());
}

TEST_F(SaveStoreTest, OpenCreatesMissingFolders) {
  const std::string deep = dir / "a/b/c/save.db";
  { SaveStore::Open(deep)->SetInt("coins", 8); }
  EXPECT_EQ(SaveStore::Open(deep)->GetInt("coins"), 8);
}

// Sets or clears one environment variable for the life of the object.
class EnvVar {
 public:
  // Copies the old value into a string, since setenv may invalidate the pointer that getenv
  // returned. The name is kept as a bare pointer and must outlive the object, as a string literal
  // does. A null value clears the variable.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // An old_ without a value means that the variable did not exist before, so it is removed again
  // instead of being set to something.
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SaveStoreDefaultPath, FollowsTheEnvironment) {
  struct Case {
    const char* save;
    const char* xdg;
    const char* home;
    std::string expected;
  };
  // QUILLFEN_SAVE names the whole file and wins over the rest. Next comes XDG_DATA_HOME, with
  // quillfen/save.db added to it; a relative folder there is passed over in favour of .local/share
  // under HOME.
  const Case cases[] = {
      {"/games/mine.db", "/data", "/home/wren", "/games/mine.db"},
      {nullptr, "/data", "/home/wren", "/data/quillfen/save.db"},
      {"", "/data", "/home/wren", "/data/quillfen/save.db"},
      {nullptr, nullptr, "/home/wren", "/home/wren/.local/share/quillfen/save.db"},
      {nullptr, "", "/home/wren", "/home/wren/.local/share/quillfen/save.db"},
      {nullptr, "relative/data", "/home/wren", "/home/wren/.local/share/quillfen/save.db"},
  };
  for (const Case& c : cases) {
    // All three objects live to the end of the round, so the path is computed with them in force
    // and the next case starts from the original environment.
    EnvVar save("QUILLFEN_SAVE", c.save), xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(SaveStore::DefaultPath(), c.expected)
        << "save=" << (c.save ? c.save : "-") << " xdg=" << (c.xdg ? c.xdg : "-");
  }
}

}  // namespace
}  // namespace engine
