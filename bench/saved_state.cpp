// One frame's 1,000 writes committed in one transaction, against the same writes each committed on its
// own (SQLite autocommit). Both use WAL with synchronous=FULL, on a file in the working folder (not /tmp,
// which may live in RAM and make syncs free). Then the start of a game on a 1 MB save: the whole open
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

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kWrites; ++i) keys.push_back("bench.key." + std::to_string(i));
  return keys;
}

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
    auto store = engine::SaveStore::Open(path);
    int round = 0;
    for (auto _ : state) {
      ++round;
      for (int i = 0; i < kWrites; ++i) store->SetInt(keys[static_cast<size_t>(i)], round * kWrites + i);
      store->Commit();
    }
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
  RemoveDatabase(path);
}

void AutocommitPerWrite(benchmark::State& state) {
  const std::string path = (std::filesystem::current_path() / "bench-saved-state-autocommit.db").string();
  RemoveDatabase(path);
  const auto keys = Keys();
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(
          db,
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE prefs(key TEXT PRIMARY "
          "KEY, type TEXT NOT NULL CHECK(type IN ('int','float','string')), value NOT NULL, crc "
          "INTEGER NOT NULL)",
          nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value, crc) VALUES(?1, 'int', ?2, ?3)",
                         -1, &insert, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
    return;
  }
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < kWrites; ++i) {
      const std::string& key = keys[static_cast<size_t>(i)];
      const int value = round * kWrites + i;
      sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 2, value);
      sqlite3_bind_int64(insert, 3, engine::RowChecksum(key, engine::SavedValue::Int(value)));
      if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
      sqlite3_reset(insert);
    }
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kWrites);
  RemoveDatabase(path);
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
BENCHMARK(OpenOneMegabyteSave)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ProveOneMegabyteSave)->UseRealTime()->Unit(benchmark::kMillisecond);

// Prints as usual, then the speed-up of one transaction per frame over a commit per write.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        realTime_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto frame = realTime_.find(kFrameName), autocommit = realTime_.find(kAutocommitName);
    if (frame == realTime_.end() || autocommit == realTime_.end() || frame->second <= 0.0) return;
    std::printf("%d writes: one transaction %.3f ms, autocommit per write %.3f ms, %.1fx faster (goal 50x)\n",
                kWrites, frame->second, autocommit->second, autocommit->second / frame->second);
  }

 private:
  std::map<std::string, double> realTime_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
