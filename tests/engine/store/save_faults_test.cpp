// Faults a save meets outside the game: emptied or deleted files, index damage, files that refuse writes,
// logs that belong to another file, and a backup that must not be older than the last match.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/store/saved_state.h"
#include "tests/engine/store/store_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::ExecSql;
using store_test::LogCapture;
using store_test::ReadFile;
using store_test::TempDir;
using store_test::WriteFile;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The first line SQLite's pragma answers on the file.
std::string PragmaAnswer(const std::string& path, const char* pragma) {
  sqlite3* db = nullptr;
  sqlite3_stmt* s = nullptr;
  std::string out;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, pragma, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}

int IndexRootPage(const std::string& path) {
  return std::stoi(PragmaAnswer(path, "SELECT rootpage FROM sqlite_master WHERE type = 'index'"));
}

// Lifts a file size limit when the test ends. While it holds, no file of the process can grow.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of killing the process
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
};

int LinesWith(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const std::string& line : lines) n += line.find(part) != std::string::npos;
  return n;
}

class SaveFaultsTest : public ::testing::Test {
 protected:
  // A save holding a few values, opened twice so that its backup holds them too.
  void MakeSaveWithBackup() {
    {
      auto s = SaveStore::Open(path);
      s->SetString("motto", "steady");
      s->SetInt("coins", 250);
    }
    SaveStore::Open(path);
    ASSERT_TRUE(fs::exists(backup));
  }
  void ExpectValuesIntact(SaveStore& s) {
    EXPECT_EQ(s.GetString("motto"), "steady");
    EXPECT_EQ(s.GetInt("coins"), 250);
  }
  // What the next start of the game finds.
  int CoinsAtNextStart() { return SaveStore::Open(path)->GetInt("coins", -1); }

  TempDir dir;
  std::string path = dir / "save.db";
  std::string backup = path + ".bak";
};

TEST_F(SaveFaultsTest, AMainFileGoneOrEmptiedBesideABackupIsRestored) {
  struct Loss {
    const char* what;
    std::function<void(const std::string&)> apply;
  };
  const Loss losses[] = {
      {"deleted", [](const std::string& f) { fs::remove(f); }},
      {"cut to 0 bytes", [](const std::string& f) { fs::resize_file(f, 0); }},
      {"cut to 1 byte", [](const std::string& f) { fs::resize_file(f, 1); }},
      {"an empty database",
       [](const std::string& f) {
         fs::remove(f);
         ASSERT_TRUE(
             ExecSql(f, "CREATE TABLE t(x); DROP TABLE t", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
       }},
      {"another program's database",
       [](const std::string& f) {
         fs::remove(f);
         ASSERT_TRUE(ExecSql(f, "CREATE TABLE scores(name TEXT, points INTEGER)",
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
       }},
  };
  for (const Loss& loss : losses) {
    SCOPED_TRACE(loss.what);
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    MakeSaveWithBackup();
    loss.apply(path);
    {
      LogCapture logs;
      auto s = SaveStore::Open(path);
      ExpectValuesIntact(*s);
      ASSERT_THAT(logs.lines, SizeIs(1));
      EXPECT_THAT(logs.lines[0], HasSubstr("restored"));
      EXPECT_THAT(s->notice(), HasSubstr("restored from a backup"));
      s->SetInt("coins", 251);
    }
    EXPECT_EQ(CoinsAtNextStart(), 251);
  }
}

TEST_F(SaveFaultsTest, DamageToTheKeyIndexIsSeenAtOpen) {
  MakeSaveWithBackup();
  // Rename the key inside the index only: the table still says "coins", the index "coint".
  std::string bytes = ReadFile(path);
  const size_t pageSize = 4096, page = static_cast<size_t>(IndexRootPage(path)) - 1;
  const size_t at = bytes.find("coins", page * pageSize);
  ASSERT_LT(at, (page + 1) * pageSize) << "the key is not in the index page";
  bytes[at + 4] = 't';
  WriteFile(path, bytes);
  ASSERT_EQ(PragmaAnswer(path, "PRAGMA quick_check"), "ok") << "the damage SQLite's quick check misses";

  {
    LogCapture logs;
    auto s = SaveStore::Open(path);
    ExpectValuesIntact(*s);
    ASSERT_THAT(logs.lines, SizeIs(1));
    EXPECT_THAT(logs.lines[0], HasSubstr("integrity_check"));
    s->SetInt("coins", 251);  // an upsert through a damaged index would add a second row
  }
  LogCapture logs;
  EXPECT_EQ(CoinsAtNextStart(), 251);
  EXPECT_THAT(logs.lines, IsEmpty());
}

TEST_F(SaveFaultsTest, AFlippedFormatByteIsDamageThatTheBackupRepairs) {
  MakeSaveWithBackup();
  std::string bytes = ReadFile(path);
  bytes[18] = 3;  // a write version SQLite does not know: it would read the file and refuse every commit
  WriteFile(path, bytes);
  {
    LogCapture logs;
    auto s = SaveStore::Open(path);
    ExpectValuesIntact(*s);
    ASSERT_THAT(logs.lines, SizeIs(1));
    EXPECT_THAT(logs.lines[0], HasSubstr("header"));
    EXPECT_TRUE(s->saving());
    s->SetInt("coins", 251);
  }
  EXPECT_EQ(CoinsAtNextStart(), 251);
}

TEST_F(SaveFaultsTest, ASaveThatTakesNoWritesSaysSoOnceAndServesItsValues) {
  MakeSaveWithBackup();
  // Left by an older build in rollback mode: reading it needs no -wal, storing into it does.
  ASSERT_TRUE(ExecSql(path, "PRAGMA journal_mode = DELETE"));
  {
    FileSizeLimit full(0);  // as on a full disk: nothing can grow, reading still works
    LogCapture logs;
    auto s = SaveStore::Open(path);
    ExpectValuesIntact(*s);
    EXPECT_FALSE(s->saving());
    EXPECT_EQ(s->notice(), "Progress is not being saved.");
    EXPECT_EQ(LinesWith(logs.lines, "in memory only"), 1);
    const size_t logged = logs.lines.size();
    for (int frame = 0; frame < 3; ++frame) {
      s->SetInt("coins", 260 + frame);
      s->Commit();
    }
    EXPECT_THAT(logs.lines, SizeIs(logged)) << "said once, not every frame";
  }
  EXPECT_EQ(CoinsAtNextStart(), 250) << "the file is left as it was";
}

TEST_F(SaveFaultsTest, CommitsThatStartFailingMidSessionShowAsNotSaving) {
  auto s = SaveStore::Open(path);
  s->SetInt("coins", 1);
  s->Commit();
  EXPECT_TRUE(s->saving());
  EXPECT_EQ(s->notice(), "");
  {
    FileSizeLimit full(0);
    LogCapture logs;
    for (int frame = 0; frame < 3; ++frame) {
      s->SetInt("coins", 2 + frame);
      s->Commit();
    }
    EXPECT_FALSE(s->saving());
    EXPECT_EQ(s->notice(), "Progress is not being saved.");
    EXPECT_THAT(logs.lines, SizeIs(1));
  }
  s->Commit();
  EXPECT_TRUE(s->saving());
  EXPECT_EQ(s->notice(), "");
  s.reset();
  EXPECT_EQ(CoinsAtNextStart(), 4);
}

TEST_F(SaveFaultsTest, ALogFromAnotherSaveIsSetAsideNotReplayed) {
  MakeSaveWithBackup();
  const std::string other = dir / "other.db";
  {
    auto o = SaveStore::Open(other);
    o->SetString("motto", "foreign");
    o->SetInt("coins", 999);
    o->Commit();
    // The other game is still running: its log holds the commit.
    fs::copy_file(other + "-wal", path + "-wal");
    fs::copy_file(other + "-shm", path + "-shm");
  }
  LogCapture logs;
  auto s = SaveStore::Open(path);
  ExpectValuesIntact(*s);
  ASSERT_THAT(logs.lines, SizeIs(1));
  EXPECT_THAT(logs.lines[0], HasSubstr("set aside"));
  EXPECT_THAT(dir.Matching("save.db-wal.stray-"), SizeIs(1));
}

TEST_F(SaveFaultsTest, AnOlderCopyOfTheSavesOwnLogIsNotReplayed) {
  std::string oldLog;
  {
    auto s = SaveStore::Open(path);
    s->SetInt("coins", 1);
    s->Commit();
    oldLog = ReadFile(path + "-wal");
  }
  { SaveStore::Open(path)->SetInt("coins", 2); }
  WriteFile(path + "-wal", oldLog);
  LogCapture logs;
  EXPECT_EQ(CoinsAtNextStart(), 2);
  EXPECT_THAT(logs.lines, Contains(HasSubstr("set aside")));
}

// After each checkpoint the log starts again at the beginning of its file, stale frames behind it. A crash
// at any commit around that (a copy of the file and its log) comes back with the last frame whole.
TEST_F(SaveFaultsTest, ALogStartedAgainInPlaceComesBackWholeAfterACrash) {
  constexpr int kKeys = 1000;
  constexpr int kRestarts = 2;
  auto key = [](int i) { return "Character" + std::to_string(i) + "Level"; };
  auto salts = [&] { return ReadFile(path + "-wal").substr(16, 8); };
  auto s = SaveStore::Open(path);
  std::string lastSalts = salts();
  int restarts = 0, framesToCheck = 0;
  for (int frame = 1; restarts < kRestarts || framesToCheck > 0; ++frame) {
    ASSERT_LT(frame, 5000) << "the log never started again";
    for (int i = 0; i < kKeys; ++i) s->SetInt(key(i), frame);
    s->Commit();
    if (salts() != lastSalts) {
      lastSalts = salts();
      ++restarts;
      framesToCheck = 2;  // the commit that started the log again, and the one after it
    }
    if (framesToCheck == 0) continue;
    --framesToCheck;
    const std::string crash = dir / ("crash-" + std::to_string(frame) + ".db");
    fs::copy_file(path, crash);
    fs::copy_file(path + "-wal", crash + "-wal");
    LogCapture logs;
    auto after = SaveStore::Open(crash);
    EXPECT_THAT(logs.lines, IsEmpty()) << "frame " << frame;
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(after->GetInt(key(i)), frame) << key(i) << ", frame " << frame;
  }
}

TEST_F(SaveFaultsTest, ARestoreLosesAtMostTheMatchBeingPlayed) {
  MakeSaveWithBackup();
  {
    auto s = SaveStore::Open(path);
    EXPECT_EQ(s->notice(), "");
    for (int match = 1; match <= 3; ++match) {
      s->SetInt("coins", 250 + match);
      s->Checkpoint();  // the end of a match
    }
    s->SetInt("coins", 999);  // the match in progress
  }
  for (const std::string& b : {backup, backup + ".1", backup + ".2"}) EXPECT_TRUE(fs::exists(b)) << b;

  WriteFile(path, "not a save any more");
  {
    LogCapture logs;
    auto s = SaveStore::Open(path);
    EXPECT_EQ(s->GetInt("coins"), 253);
    EXPECT_THAT(s->notice(), HasSubstr("restored"));
  }
  // With the newest backup damaged too, the one before it serves.
  WriteFile(path, "not a save any more");
  WriteFile(backup, "nor is this");
  auto s = SaveStore::Open(path);
  EXPECT_EQ(s->GetInt("coins"), 252);
}

TEST_F(SaveFaultsTest, AFreshStartIsToldToThePlayer) {
  WriteFile(path, "garbage where the save was, and no backup");
  LogCapture logs;
  auto s = SaveStore::Open(path);
  EXPECT_THAT(s->notice(), HasSubstr("a new save was started"));
  EXPECT_TRUE(s->saving());
}

}  // namespace
}  // namespace engine
