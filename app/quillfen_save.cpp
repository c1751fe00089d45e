// quillfen-save: look inside a save file, or make a fresh one.
//
//   quillfen-save SAVE          every key, sorted, one per line: key<TAB>type<TAB>value
//   quillfen-save --init SAVE   a new save holding what the game's first run writes
//
// Reading never changes the file: a copy is read, recovered the way the game recovers the file. Errors print
// one line and exit with 2; a readable save with rows that fail their checksum or type is still printed, then
// reported, exit 1.
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/store/save_file.h"
#include "engine/store/saved_state.h"
#include "engine/store/saved_value.h"
#include "game/progression/database.h"

namespace {

constexpr int kExitBadRows = 1;
constexpr int kExitError = 2;

int Fail(const std::string& path, const std::string& why) {
  std::fprintf(stderr, "quillfen-save: %s: %s\n", path.c_str(), why.c_str());
  return kExitError;
}

// One line per row, whatever the row holds: tabs, line breaks and backslashes are escaped.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

// Reads the value column as the row's type; false when it holds something else.
bool ReadValue(sqlite3_stmt* s, engine::SavedType type, engine::SavedValue* v) {
  v->type = type;
  const int stored = sqlite3_column_type(s, 2);
  switch (type) {
    case engine::SavedType::Int: {
      const sqlite3_int64 n = sqlite3_column_int64(s, 2);
      if (stored != SQLITE_INTEGER || n < INT32_MIN || n > INT32_MAX) return false;
      v->i = static_cast<int32_t>(n);
      return true;
    }
    case engine::SavedType::Float: {
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(s, 2));
      if (stored != SQLITE_BLOB || sqlite3_column_bytes(s, 2) != 4 || !bytes) return false;
      v->f = engine::FloatFromBytes(bytes);
      return true;
    }
    case engine::SavedType::String:
      if (stored != SQLITE_TEXT) return false;
      v->s = ColumnText(s, 2);
      return true;
  }
  return false;
}

std::string Shown(const engine::SavedValue& v) {
  switch (v.type) {
    case engine::SavedType::Int:
      return std::to_string(v.i);
    case engine::SavedType::Float: {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v.f));
      return buf;
    }
    case engine::SavedType::String:
      return Escaped(v.s);
  }
  return "";
}

// A fresh folder for the copy that is read, removed with what is in it.
class TempFolder {
 public:
  TempFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "quillfen-save-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

int Dump(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return Fail(path, "no such save file");

  // The game rolls back a journal left by a crash and replays a log tied to the file. A read-only open
  // could do neither (and would still create side files), so a copy is opened instead, as the game
  // opens the file itself.
  TempFolder temp;
  if (temp.path().empty()) return Fail(path, "cannot make a temporary folder to read the save in");
  std::string error;
  bool strayWal = false;
  const std::string copy = engine::savefile::CopyForReading(path, temp.path(), &strayWal, &error);
  if (copy.empty()) return Fail(path, error);
  if (strayWal)
    std::fprintf(stderr,
                 "quillfen-save: %s-wal was not written on top of this save; read without it, as "
                 "the game would\n",
                 path.c_str());

  sqlite3* raw = nullptr;
  // A name read as a path, never as a URI.
  const int rc = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> db(raw, &sqlite3_close_v2);
  if (rc != SQLITE_OK) return Fail(path, std::string("cannot open: ") + sqlite3_errstr(rc));

  sqlite3_stmt* rawStmt = nullptr;
  // BINARY collation: keys sort byte by byte, the same on every machine.
  if (sqlite3_prepare_v2(db.get(), "SELECT key, type, value, crc FROM prefs ORDER BY key", -1, &rawStmt,
                         nullptr) != SQLITE_OK)
    return Fail(path, std::string("not a Quillfen save (") + sqlite3_errmsg(db.get()) + ")");
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(rawStmt, &sqlite3_finalize);

  // Rows are collected first so that a read failing half-way prints nothing but the error.
  std::vector<std::string> lines;
  int badRows = 0;
  int step;
  while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    const std::string key = ColumnText(stmt.get(), 0);
    const std::string typeName = ColumnText(stmt.get(), 1);
    const auto type = engine::ParseSavedType(typeName);
    engine::SavedValue value;
    const bool ok =
        type && ReadValue(stmt.get(), *type, &value) &&
        sqlite3_column_type(stmt.get(), 3) == SQLITE_INTEGER &&
        static_cast<uint32_t>(sqlite3_column_int64(stmt.get(), 3)) == engine::RowChecksum(key, value);
    if (!ok) ++badRows;
    const std::string shown = ok ? Shown(value) : Escaped(ColumnText(stmt.get(), 2));
    lines.push_back(Escaped(key) + "\t" + Escaped(typeName) + "\t" + shown);
  }
  if (step != SQLITE_DONE) return Fail(path, std::string("cannot read: ") + sqlite3_errmsg(db.get()));

  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  if (badRows > 0) {
    std::fprintf(
        stderr,
        "quillfen-save: %s: %d row(s) fail their type or checksum; the game would not trust this file\n",
        path.c_str(), badRows);
    return kExitBadRows;
  }
  return 0;
}

int Init(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return Fail(path, "already exists; --init only creates new saves");

  std::string engineError;
  auto oldSink = engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error && engineError.empty()) engineError = line;
  });
  {
    std::unique_ptr<engine::SaveStore> store = engine::SaveStore::Open(path);
    engine::SavedState::Use(store.get());
    {
      engine::Engine engine;
      engine.AddSystem<engine::SavedStateSystem>();
      engine::Random::InitState((uint64_t{std::random_device{}()} << 32) | std::random_device{}());
      // The game's first scene holds the Database; waking it runs the first-run generation.
      engine::CreateGameObject("Database")->AddComponent<game::Database>();
      engine.RunFrames(1);
    }
    engine::SavedState::Use(nullptr);
  }
  engine::Log::SetSink(std::move(oldSink));
  if (!engineError.empty()) return Fail(path, "cannot create: " + engineError);
  if (!std::filesystem::is_regular_file(path, ec)) return Fail(path, "cannot create the save");
  return 0;
}

int Usage() {
  std::fprintf(stderr, "usage: quillfen-save SAVE_FILE | quillfen-save --init SAVE_FILE\n");
  return kExitError;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && !args[0].empty() && args[0][0] != '-') return Dump(args[0]);
  if (args.size() == 2 && args[0] == "--init" && !args[1].empty()) return Init(args[1]);
  return Usage();
}
