/*
 * Checks how opening a save copes with a file that is damaged, locked or no file at all. The tests
 * prepare files in a temporary folder, open the store on them, and judge the outcome by the
 * captured log lines, the values read and the names left in the folder. A damaged save is restored
 * from its backup, or moved aside when no sound backup exists; one that merely cannot be read now
 * stays as it is while the game plays from memory. A store has to be closed before its files are
 * altered, since closing commits what is still waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "engine/store/saved_state.h"
#include "tests/engine/store/store_test_support.h"

namespace engine {
namespace {

using store_test::ExecSql;
using store_test::LogCapture;
using store_test::ReadFile;
using store_test::TempDir;
using store_test::WriteFile;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

const std::string kMotto = "ZZZZZZZZZZ";  // distinctive, so it can be found in the file's bytes

// The caller gives the seed, so the same bytes come out in every run and a failure can be
// repeated.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string out(size, '\0');
  for (char& c : out) c = static_cast<char>(rng() & 0xFFu);
  return out;
}

// Changes the first copy of the motto to ZZZZ[ZZZZZ: Z is 0x5A, and flipping its lowest bit gives
// 0x5B, the bracket. The file keeps its length, so only its content tells of the damage. A failed
// ASSERT returns from this helper only, and the calling test runs on.
void FlipMottoByte(const std::string& file) {
  std::string bytes = ReadFile(file);
  const size_t at = bytes.find(kMotto);
  ASSERT_NE(at, std::string::npos) << "the value is not in " << file;
  bytes[at + 4] ^= 0x01;
  WriteFile(file, bytes);
}

class SaveRecoveryTest : public ::testing::Test {
 protected:
  // A save holding a few values, opened twice so that its backup holds them too.
  void MakeSaveWithBackup() {
    {
      auto s = SaveStore::Open(path);
      s->SetString("motto", kMotto);
      s->SetInt("coins", 250);
      s->SetFloat("volume", 0.5f);
    }
    // The temporary store closes at the end of this statement, so both files are at rest when the
    // caller damages them.
    SaveStore::Open(path);
    ASSERT_TRUE(std::filesystem::exists(backup));
  }
  void ExpectValuesIntact(SaveStore& s) {
    EXPECT_EQ(s.GetString("motto"), kMotto);
    EXPECT_EQ(s.GetInt("coins"), 250);
    EXPECT_EQ(s.GetFloat("volume"), 0.5f);
  }
  // A fresh store works and keeps what it is given.
  void ExpectFreshStoreThatPersists(std::unique_ptr<SaveStore> s) {
    EXPECT_FALSE(s->HasKey("motto"));
    s->SetInt("coins", 7);
    // Closing commits the coins, so the next Open can only get them from the file. Captures nest:
    // the one below takes the sink over from the caller's and hands it back on return.
    s.reset();
    LogCapture quiet;
    EXPECT_EQ(SaveStore::Open(path)->GetInt("coins"), 7);
    EXPECT_THAT(quiet.lines, IsEmpty());
  }

  TempDir dir;
  std::string path = dir / "save.db";
  std::string backup = path + ".bak";
};

struct Damage {
  const char* what;
  std::function<void(const std::string& file)> apply;
  const char* logged;  // part of the reason the log line gives
};

// The SQL edits leave a database that SQLite itself accepts, so it takes the store's own checks of
// checksum, type and layout to catch them.
const Damage kDamages[] = {
    {"random bytes", [](const std::string& f) { WriteFile(f, RandomBytes(8192, 7)); }, "not a database"},
    {"one value byte flipped", FlipMottoByte, "checksum"},
    {"value edited outside the game",
     [](const std::string& f) {
       ASSERT_TRUE(ExecSql(f, "UPDATE prefs SET value = 9999 WHERE key = 'coins'"));
     },
     "checksum"},
    {"value of another type",
     [](const std::string& f) {
       ASSERT_TRUE(ExecSql(f, "UPDATE prefs SET value = 'many' WHERE key = 'coins'"));
     },
     "not its type"},
    {"type outside the check",
     [](const std::string& f) {
       ASSERT_TRUE(ExecSql(f, "PRAGMA ignore_check_constraints = ON; UPDATE prefs SET type = 'bool'"));
     },
     "unknown type"},
    {"another table layout",
     [](const std::string& f) {
       // The old file has to go first because it already has a prefs table. The CREATE flag is
       // then needed, as ExecSql by default opens existing files only.
       std::filesystem::remove(f);
       ASSERT_TRUE(ExecSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
     },
     "layout"},
    {"cut short",
     [](const std::string& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }, ""},
};

TEST_F(SaveRecoveryTest, ADamagedSaveIsRestoredFromItsBackup) {
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.what);
    // Starts each damage from an empty folder, so no backup or leftover of the round before can
    // help or spoil this one. The folder returns under the same name, which keeps path and backup
    // valid.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    MakeSaveWithBackup();
    d.apply(path);
    {
      LogCapture logs;
      auto s = SaveStore::Open(path);
      ExpectValuesIntact(*s);
      ASSERT_THAT(logs.lines, SizeIs(1));
      EXPECT_THAT(logs.lines[0], HasSubstr("restored"));
      EXPECT_THAT(logs.lines[0], HasSubstr(d.logged));
      // 251 differs from the 250 that the backup supplied, so reading it back below shows that the
      // restored main file takes new writes.
      s->SetInt("coins", 251);
    }
    LogCapture logs;
    auto s = SaveStore::Open(path);
    EXPECT_THAT(logs.lines, IsEmpty()) << "the main file itself is sound again";
    EXPECT_EQ(s->GetInt("coins"), 251);
    EXPECT_THAT(dir.Matching(".corrupt-"), IsEmpty());
  }
}

TEST_F(SaveRecoveryTest, GarbageWithNoBackupIsMovedAsideForAFreshStore) {
  WriteFile(path, RandomBytes(5000, 11));
  LogCapture logs;
  auto s = SaveStore::Open(path);
  EXPECT_THAT(logs.lines, SizeIs(1));
  EXPECT_THAT(dir.Matching("save.db.corrupt-"), SizeIs(1));
  ExpectFreshStoreThatPersists(std::move(s));
}

TEST_F(SaveRecoveryTest, WhenBothAreDamagedBothAreMovedAside) {
  MakeSaveWithBackup();
  const std::string garbage = RandomBytes(8192, 3), walLeftover = RandomBytes(1000, 4);
  WriteFile(path, garbage);
  WriteFile(path + "-wal", walLeftover);
  FlipMottoByte(backup);
  LogCapture logs;
  auto s = SaveStore::Open(path);
  ASSERT_THAT(logs.lines, SizeIs(1));
  EXPECT_THAT(logs.lines[0], HasSubstr("moved aside"));

  // Named <name>.corrupt-<unix time>, leftovers as <that>-wal so the pair still opens together.
  const auto moved = dir.Matching("save.db.corrupt-");
  ASSERT_THAT(moved, Not(IsEmpty()));
  // The moved save and its -wal leftover both match, in no fixed order, so the shortest name is
  // the save itself. Cutting the 7 characters of save.db off it leaves the suffix that the three
  // names below must share.
  const std::string stamp = std::min_element(moved.begin(), moved.end(), [](auto& a, auto& b) {
                              return a.size() < b.size();
                            })->substr(std::string("save.db").size());
  EXPECT_EQ(ReadFile(dir / ("save.db" + stamp)), garbage);
  EXPECT_EQ(ReadFile(dir / ("save.db" + stamp + "-wal")), walLeftover);
  EXPECT_NE(ReadFile(dir / ("save.db.bak" + stamp)).find("ZZZZ[ZZZZZ"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(backup));
  ExpectFreshStoreThatPersists(std::move(s));
}

TEST_F(SaveRecoveryTest, ADamagedBackupIsReplacedWhileTheSaveIsSound) {
  MakeSaveWithBackup();
  WriteFile(backup, RandomBytes(4096, 5));
  {
    LogCapture logs;
    SaveStore::Open(path);
    EXPECT_THAT(logs.lines, IsEmpty());
  }
  // The random bytes put in the backup held no values, so a restore that brings them back proves
  // that the quiet Open above replaced it.
  FlipMottoByte(path);
  LogCapture logs;
  auto s = SaveStore::Open(path);
  ExpectValuesIntact(*s);
  EXPECT_THAT(logs.lines, SizeIs(1));
}

TEST_F(SaveRecoveryTest, ASaveThatCannotBeReadNowIsLeftAlone) {
  MakeSaveWithBackup();
  const std::string before = ReadFile(path);
  // Another copy of the game holding the file locked.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
      SQLITE_OK);
  {
    // The store closes inside this block while the lock is still held, so closing is covered as
    // well as writing.
    LogCapture logs;
    auto s = SaveStore::Open(path);
    EXPECT_THAT(logs.lines, SizeIs(1));
    EXPECT_FALSE(s->HasKey("motto"));
    s->SetInt("coins", 1);  // played from memory, never written over the locked file
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  // In exclusive locking mode SQLite keeps the file lock even after COMMIT; closing the connection
  // frees it for the Open below.
  sqlite3_close(other);
  EXPECT_THAT(dir.Matching(".corrupt-"), IsEmpty());
  LogCapture logs;
  auto s = SaveStore::Open(path);
  EXPECT_THAT(logs.lines, IsEmpty());
  // Coins must read 250 again, not the 1 that was set while the file was locked.
  ExpectValuesIntact(*s);
}

TEST_F(SaveRecoveryTest, AFolderInThePlaceOfTheSaveIsLeftAlone) {
  std::filesystem::create_directories(path);
  LogCapture logs;
  auto s = SaveStore::Open(path);
  EXPECT_THAT(logs.lines, SizeIs(1));
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_THAT(dir.Matching(".corrupt-"), IsEmpty());
  s->SetInt("coins", 2);
  EXPECT_EQ(s->GetInt("coins"), 2);
}

TEST_F(SaveRecoveryTest, AnEmptyFileIsAFreshStoreNotDamage) {
  WriteFile(path, "");
  LogCapture logs;
  auto s = SaveStore::Open(path);
  EXPECT_THAT(logs.lines, IsEmpty());
  ExpectFreshStoreThatPersists(std::move(s));
}

}  // namespace
}  // namespace engine
