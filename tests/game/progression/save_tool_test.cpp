// quillfen-save, run as a program: dumping a save, creating one, and refusing what is not a save.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/saved_state.h"
#include "tests/game/progression/progression_test_support.h"

namespace {

namespace fs = std::filesystem;

// Result of one run of the tool. exitCode keeps its -1 when the command could not be started or
// did not exit normally, so it can't be mistaken for the 0, 1 or 2 that the tests expect.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::vector<std::string> errLines;
};

// Reads in binary so that comparisons are byte for byte. A file that can't be opened gives an
// empty string, so a caller that needs the file to exist must check that separately.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// getline drops the newline, so text ending in one gives no extra empty entry, and empty text
// gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// GoogleTest builds a new fixture for each test, so every test works in a temporary directory of
// its own and may reuse names such as save.db.
class SaveToolTest : public ::testing::Test {
 protected:
  SaveToolTest() {
    // mkdtemp overwrites the X's in place, which is why the pattern is a mutable string and is
    // copied to dir only after the call succeeds.
    std::string pattern = (fs::temp_directory_path() / "quillfen-save-tool-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir = pattern;
  }
  ~SaveToolTest() override {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    fs::remove_all(dir, ec);
  }

  // Runs the tool through the shell: stdout comes back over the pipe and stderr by way of a file.
  // args is pasted into the command as it stands, so paths must go through Quoted first.
  ToolRun Tool(const std::string& args) {
    const std::string errFile = (dir / "stderr.txt").string();
    const std::string cmd = std::string("'") + QUILLFEN_SAVE_TOOL + "' " + args + " 2>'" + errFile + "'";
    ToolRun run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    // Reads until end of file before pclose, so the tool can finish writing. Appending by count
    // keeps any zero bytes in the output.
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code itself: on Linux an exit code of 2 arrives
    // as 512.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errLines = Lines(Slurp(errFile));
    // The stderr file lies in the test's own directory, so it has to go before a test compares
    // Listing() with an earlier one.
    fs::remove(errFile);
    return run;
  }
  // Appended piece by piece: "'" + a temporary string trips g++ 12's false -Wrestrict at -O3.
  std::string Quoted(const fs::path& p) const {
    // Single quotes stop the shell from splitting or expanding the path. The path itself must not
    // contain a single quote.
    std::string out = "'";
    out += p.string();
    out += "'";
    return out;
  }
  std::set<std::string> Listing() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }

  fs::path dir;
};

TEST_F(SaveToolTest, InitWritesExactlyWhatTheGamesFirstRunWrites) {
  // The "fresh" directory does not exist yet, so --init has to create the parent as well as the
  // file.
  const fs::path save = dir / "fresh" / "save.db";
  const ToolRun init = Tool("--init " + Quoted(save));
  ASSERT_EQ(init.exitCode, 0) << (init.errLines.empty() ? "" : init.errLines[0]);
  EXPECT_TRUE(init.out.empty());

  const ToolRun dump = Tool(Quoted(save));
  ASSERT_EQ(dump.exitCode, 0);
  EXPECT_TRUE(dump.errLines.empty());
  const std::vector<std::string> lines = Lines(dump.out);

  // The same generation in process, over a store that lists what was written.
  std::set<std::string> expected;
  {
    progression_test::EngineFixture game;
    game.SpawnDatabase();
    // The first member of each stored value is its type tag: 'i' for int, 'f' for float, anything
    // else is taken as string. Only key and type go into the set, not the value.
    for (const auto& [key, value] : game.store.dump())
      expected.insert(key + "\t" + (value.first == 'i' ? "int" : value.first == 'f' ? "float" : "string"));
  }
  std::set<std::string> dumped;
  // Starts empty, which sorts before any real key. The strict comparison below then rejects
  // duplicates as well as wrong order.
  std::string previous;
  for (const std::string& line : lines) {
    ASSERT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
    const std::string key = line.substr(0, line.find('\t'));
    EXPECT_LT(previous, key) << "sorted, each key once";
    previous = key;
    // Cuts at the last tab to drop the value: "Character3DamageStar\tint\t5" becomes
    // "Character3DamageStar\tint", the form used in expected.
    dumped.insert(line.substr(0, line.rfind('\t')));
  }
  EXPECT_EQ(dumped, expected);
  // The set comparison ignores values, so these lines are checked whole.
  for (const char* line :
       {"FirstTimeCreateFirstDatabase\tstring\tOK", "Character3DamageStar\tint\t5",
        "Character11Level\tint\t1", "Character0MaxLevel\tint\t10",
        "Campaign2Element10CharacterLevel\tint\t21", "Tournament7Element4CharacterLevelItem\tint\t10"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST_F(SaveToolTest, DumpShowsEveryTypeOnOneLineEachAndChangesNothing) {
  const fs::path save = dir / "save.db";
  {
    // The inner scope closes the store before the snapshots are taken. There is no Commit here, so
    // the test relies on the values reaching the file when the store is destroyed.
    auto store = engine::SaveStore::Open(save.string());
    store->SetInt("Upgrade", -3);
    store->SetFloat("SensitivitySlider", 0.5f);
    // Holds a real tab, a real newline and a backslash. The dump must escape all three, or the row
    // would no longer be one line with two tabs.
    store->SetString("NamePlayer", "Tab\there\nand\\there");
    store->SetString("RateGame", "");
  }
  const std::string bytes = Slurp(save);
  const auto names = Listing();
  const auto modified = fs::last_write_time(save);

  const ToolRun dump = Tool(Quoted(save));
  EXPECT_EQ(dump.exitCode, 0);
  // Rows come out sorted by key, not in the order written: Upgrade was set first and is printed
  // last. The empty string still keeps its second tab.
  EXPECT_EQ(dump.out,
            "NamePlayer\tstring\tTab\\there\\nand\\\\there\n"
            "RateGame\tstring\t\n"
            "SensitivitySlider\tfloat\t0.5\n"
            "Upgrade\tint\t-3\n");
  EXPECT_EQ(Slurp(save), bytes);
  EXPECT_EQ(fs::last_write_time(save), modified);
  EXPECT_EQ(Listing(), names) << "no journal or side file is left behind";
}

TEST_F(SaveToolTest, ASaveInUseShowsItsLatestCommit) {
  const fs::path save = dir / "save.db";
  // Stays open until the test ends, so the tool reads while another process holds the save.
  // Reading the main file alone could miss the second commit.
  auto store = engine::SaveStore::Open(save.string());
  store->SetInt("Upgrade", 10);
  store->Commit();
  store->SetInt("Upgrade", 11);
  store->Commit();  // still in the write-ahead log while the game runs
  const ToolRun dump = Tool(Quoted(save));
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_EQ(dump.out, "Upgrade\tint\t11\n");
}

// Killed in the middle of a transaction in rollback mode (a save from an older build, or one being
// converted), the file holds half-written pages and a hot journal: the game rolls the journal back.
TEST_F(SaveToolTest, ASaveLeftMidTransactionReadsAsTheGameReadsIt) {
  const fs::path save = dir / "save.db";
  {
    auto store = engine::SaveStore::Open(save.string());
    // About 80,000 bytes of values, well beyond the ten-page cache the child is given below
    // (40,960 bytes at 4096 bytes a page).
    for (int i = 0; i < 400; ++i) store->SetString("Key" + std::to_string(i), std::string(200, 'a'));
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
  // Leaving write-ahead mode needs the only connection to the file, hence the closed store above.
  // Later transactions then use a -journal file.
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  const ToolRun before = Tool(Quoted(save));
  ASSERT_EQ(before.exitCode, 0);
  const std::string clean = Slurp(save);

  // A child changes every row with a cache too small to hold them, so pages reach the file, then dies.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* w = nullptr;
    sqlite3_open(save.c_str(), &w);
    sqlite3_exec(w, "PRAGMA cache_size = 10; BEGIN; UPDATE prefs SET value = randomblob(300)", nullptr,
                 nullptr, nullptr);
    // _exit skips destructors and exit handlers. A normal return would run the fixture's cleanup
    // in the child and delete the directory the parent still needs.
    _exit(0);
  }
  int status = 0;
  // The child must be gone before the files are examined: its locks end with it, and only then
  // does the journal count as abandoned.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(fs::exists(save.string() + "-journal"));
  const std::string bytes = Slurp(save), journal = Slurp(save.string() + "-journal");
  ASSERT_NE(bytes, clean) << "the child's pages never reached the file";

  const ToolRun after = Tool(Quoted(save));
  EXPECT_EQ(after.exitCode, 0);
  EXPECT_EQ(after.out, before.out);
  EXPECT_EQ(Slurp(save), bytes) << "the file is left as it was";
  EXPECT_EQ(Slurp(save.string() + "-journal"), journal);
  // Comes last because the game's own open rolls the journal back and so changes the files
  // compared just above.
  EXPECT_EQ(engine::SaveStore::Open(save.string())->GetString("Key7"), std::string(200, 'a'));
}

TEST_F(SaveToolTest, ALogFromAnotherSaveIsNotReadIntoThisOne) {
  const fs::path save = dir / "save.db", other = dir / "other.db";
  { engine::SaveStore::Open(save.string())->SetInt("Upgrade", 10); }
  // Kept open on purpose: closing the last connection would normally fold the log into the
  // database and delete the -wal file copied below.
  auto running = engine::SaveStore::Open(other.string());
  running->SetInt("Upgrade", 99);
  running->Commit();
  fs::copy_file(other.string() + "-wal", save.string() + "-wal");

  const ToolRun dump = Tool(Quoted(save));
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_EQ(dump.out, "Upgrade\tint\t10\n");
  // Ignoring the foreign log is reported on stderr, yet the exit code stays 0 because the save
  // itself was read in full.
  ASSERT_EQ(dump.errLines.size(), 1u);
  EXPECT_NE(dump.errLines[0].find("not written on top of this save"), std::string::npos);
  EXPECT_TRUE(fs::exists(save.string() + "-wal")) << "left where it is: the game sets it aside itself";
}

TEST_F(SaveToolTest, RowsThatFailTheirChecksumArePrintedAndReported) {
  const fs::path save = dir / "save.db";
  {
    auto store = engine::SaveStore::Open(save.string());
    store->SetInt("Upgrade", 10);
    store->SetInt("Elo", 1000);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
  // Plain SQL goes around the store, so the value changes while the row's checksum does not.
  ASSERT_EQ(
      sqlite3_exec(db, "UPDATE prefs SET value = 99999 WHERE key = 'Upgrade'", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);

  const ToolRun dump = Tool(Quoted(save));
  // Exit code 1 means the dump was printed but some row failed its check, as opposed to 2, where
  // nothing is printed.
  EXPECT_EQ(dump.exitCode, 1);
  EXPECT_EQ(dump.out, "Elo\tint\t1000\nUpgrade\tint\t99999\n");
  ASSERT_EQ(dump.errLines.size(), 1u);
  EXPECT_NE(dump.errLines[0].find("1 row"), std::string::npos) << dump.errLines[0];
}

TEST_F(SaveToolTest, WhatIsNotASaveGetsOneLineAndExitTwo) {
  const fs::path text = dir / "notes.txt";
  std::ofstream(text) << "not a database, just some words that are long enough to be read as a header\n";
  const fs::path otherDb = dir / "other.db";
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(otherDb.c_str(), &db), SQLITE_OK);
    // Creating a table makes this a genuine SQLite file, so it has to be refused for its contents
    // and not for its header.
    sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  const fs::path existing = dir / "taken.db";
  std::ofstream(existing) << "keep me";
  const fs::path empty = dir / "empty.db";
  // Braces make this a temporary that creates a zero-length file. With parentheses it would
  // declare a new variable named empty.
  std::ofstream{empty};

  struct Case {
    std::string args;
    // Text the single error line must contain: the name of the offending path, or "usage" when the
    // arguments themselves are wrong.
    std::string mention;
  };
  const Case cases[] = {
      {Quoted(dir / "missing.db"), "missing.db"},
      {Quoted(dir), dir.filename().string()},
      {Quoted(text), "notes.txt"},
      {Quoted(otherDb), "other.db"},
      {Quoted(empty), "empty.db"},
      {"--init " + Quoted(existing), "taken.db"},
      {"", "usage"},
      {"--init", "usage"},
      {"--bogus " + Quoted(text), "usage"},
  };
  const std::string textBytes = Slurp(text);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    ASSERT_EQ(run.errLines.size(), 1u);
    EXPECT_NE(run.errLines[0].find(c.mention), std::string::npos) << run.errLines[0];
  }
  EXPECT_EQ(Slurp(text), textBytes);
  EXPECT_EQ(Slurp(existing), "keep me");
  // SQLite accepts a zero-length file as an empty database, so this makes sure the tool did not
  // turn it into one.
  EXPECT_EQ(fs::file_size(empty), 0u);
}

}  // namespace
