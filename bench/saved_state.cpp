// One frame's 1,000 writes committed in one transaction, against the same writes each committed on its
// own (SQLite autocommit) and against bare SQLite doing them in one transaction with a prepared statement.
// All three journal and sync as the store does, on a file in the working folder (not /tmp, which may live
// in RAM and make syncs free). Then the start of a game on a 1 MB save: the whole open
// (integrity_check, every row's checksum, the backup copied, proven and rotated in), and the proof alone
// (goal: within 20 ms).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/store/save_file.h"
#include "engine/store/saved_state.h"
#include "engine/store/saved_value.h"

namespace {

constexpr int kWrites = 1000;
const char* const kFrameName = "OneTransactionPerFrame";
const char* const kAutocommitName = "AutocommitPerWrite";
const char* const kRawName = "RawSqliteOneTransaction";

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kWrites; ++i) keys.push_back("bench.key." + std::to_string(i));
  return keys;
}

// Clears leftovers before a run and the files after it. The error code overload keeps a missing
// file from throwing.
void RemoveDatabase(const std::string& path) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal", ".bak"})
    std::filesystem::remove(path + suffix, ec);
}

void OneTransactionPerFrame(benchmark::State& state) {
  const std::string path = (std::filesystem::current_path() / "bench-saved-state.db").string();
  RemoveDatabase(path);
  const auto keys = Keys();
  {
    // This block ends the store's life before the files are removed below.
    auto store = engine::SaveStore::Open(path);
    int round = 0;
    for (auto _ : state) {
      ++round;
      // Values differ from round to round (key 5 gets 1005, then 2005), so no write repeats what
      // is stored.
      for (int i = 0; i < kWrites; ++i) store->SetInt(keys[static_cast<size_t>(i)], round * kWrites + i);
      store->Commit();
    }
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
  RemoveDatabase(path);
}

// A bare SQLite connection to a new file holding the store's table, journaled and synced as the store
// does, with one prepared single-row upsert: the references the store is measured against.
class RawSqlite {
 public:
  RawSqlite(const std::string& path, benchmark::State& state) : path_(path) {
    RemoveDatabase(path_);
    const std::string setup = std::string("PRAGMA journal_mode = WAL; ") + engine::savefile::kWriteSettings +
                              "; " + engine::savefile::kCreateTable;
    if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK ||
        sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(
            db_,
            "INSERT INTO prefs(key, type, value, crc) VALUES(?1, 'int', ?2, ?3) ON CONFLICT(key) "
            "DO UPDATE SET type = excluded.type, value = excluded.value, crc = excluded.crc",
            -1, &upsert_, nullptr) != SQLITE_OK)
      state.SkipWithError(sqlite3_errmsg(db_));
  }
  ~RawSqlite() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
    RemoveDatabase(path_);
  }
  bool ok() const { return upsert_ != nullptr; }

  // One upsert; the checksum column gets a number of the same size, but SQLite alone is measured here.
  void Upsert(const std::string& key, int value, benchmark::State& state) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, value);
    sqlite3_bind_int64(upsert_, 3, static_cast<sqlite3_int64>(static_cast<uint32_t>(value) * 2654435761u));
    if (sqlite3_step(upsert_) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db_));
    sqlite3_reset(upsert_);
  }
  void Exec(const char* sql, benchmark::State& state) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
      state.SkipWithError(sqlite3_errmsg(db_));
  }

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

// The same 1,000 writes with each committed on its own (SQLite's autocommit), or all in one transaction:
// the store's frame must be far cheaper than the first and close to the second.
void RawSqliteWrites(benchmark::State& state, const char* file, bool oneTransaction) {
  RawSqlite raw((std::filesystem::current_path() / file).string(), state);
  if (!raw.ok()) return;
  const auto keys = Keys();
  int round = 0;
  for (auto _ : state) {
    ++round;
    if (oneTransaction) raw.Exec("BEGIN IMMEDIATE", state);
    for (int i = 0; i < kWrites; ++i) raw.Upsert(keys[static_cast<size_t>(i)], round * kWrites + i, state);
    if (oneTransaction) raw.Exec("COMMIT", state);
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
}

void AutocommitPerWrite(benchmark::State& state) {
  RawSqliteWrites(state, "bench-saved-state-autocommit.db", false);
}
void RawSqliteOneTransaction(benchmark::State& state) {
  RawSqliteWrites(state, "bench-saved-state-raw.db", true);
}

// A save of about 1 MB: 4,500 strings of 200 bytes under keys like the game's.
std::string MakeOneMegabyteSave(const char* name) {
  const std::string path = (std::filesystem::current_path() / name).string();
  RemoveDatabase(path);
  for (const char* suffix : {".bak.1", ".bak.2"}) std::filesystem::remove(path + suffix);
  auto store = engine::SaveStore::Open(path);
  for (int i = 0; i < 4500; ++i)
    store->SetString("Character" + std::to_string(i % 12) + "Note" + std::to_string(i),
                     std::string(200, 'q'));
  return path;
}

void RemoveSave(const std::string& path) {
  RemoveDatabase(path);
  for (const char* suffix : {".bak.1", ".bak.2"}) std::filesystem::remove(path + suffix);
}

void OpenOneMegabyteSave(benchmark::State& state) {
  const std::string path = MakeOneMegabyteSave("bench-saved-state-open.db");
  for (auto _ : state) {
    auto store = engine::SaveStore::Open(path);
    benchmark::DoNotOptimize(store->GetString("Character0Note0"));
  }
  state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
  RemoveSave(path);
}

void ProveOneMegabyteSave(benchmark::State& state) {
  const std::string path = MakeOneMegabyteSave("bench-saved-state-prove.db");
  for (auto _ : state) {
    engine::savefile::OpenResult opened = engine::savefile::OpenVerified(path, engine::savefile::Role::Save);
    if (!opened.ok()) state.SkipWithError(opened.error.c_str());
  }
  state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
  RemoveSave(path);
}

BENCHMARK(OneTransactionPerFrame)->Name(kFrameName)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AutocommitPerWrite)->Name(kAutocommitName)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteOneTransaction)->Name(kRawName)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenOneMegabyteSave)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ProveOneMegabyteSave)->UseRealTime()->Unit(benchmark::kMillisecond);

// Prints as usual, then the frame against its two references, in wall-clock time (what a frame waits,
// syncs included) and in CPU time (which a busy disk does not blur). With --benchmark_repetitions the
// medians are compared, else the single runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (single || median)
        times_[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    Print("wall", &Times::real);
    Print("CPU", &Times::cpu);
  }

 private:
  struct Times {
    double real = 0.0, cpu = 0.0;
  };
  void Print(const char* clock, double Times::*which) const {
    const double frame = Time(kFrameName, which), autocommit = Time(kAutocommitName, which),
                 raw = Time(kRawName, which);
    if (frame <= 0.0) return;
    std::printf("%d writes, %s time: one frame %.3f ms", kWrites, clock, frame);
    if (autocommit > 0.0)
      std::printf(", autocommit %.1f ms (%.0fx the frame, goal >= 100x)", autocommit, autocommit / frame);
    if (raw > 0.0)
      std::printf(", raw SQLite %.3f ms (the frame is %.2fx it, goal <= 1.2x)", raw, frame / raw);
    std::printf("\n");
  }
  double Time(const char* name, double Times::*which) const {
    auto it = times_.find(name);
    return it == times_.end() ? 0.0 : it->second.*which;
  }
  std::map<std::string, Times> times_;
};

}  // namespace

// Written out instead of BENCHMARK_MAIN so that the run can be given RatioReporter.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
