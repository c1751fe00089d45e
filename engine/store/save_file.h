// The SQLite side of the store (internal to engine/store): opening a save file and proving it sound,
// writing rows in one transaction, and copying a database with SQLite's online backup API.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/store/saved_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::savefile {

struct DbCloser {
  void operator()(sqlite3* db) const;
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const;
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;
using Rows = std::unordered_map<std::string, SavedValue>;

// The table, exactly as it is created; a file whose prefs table reads otherwise is not ours.
extern const char* const kCreateTable;

enum class Role {
  Save,    // the main file: created if missing; an empty database gets the table
  Backup,  // an existing copy that must hold the table already
};

struct OpenResult {
  Db db;              // set only when the file proved sound
  Rows rows;          // every row, verified
  std::string error;  // why the file is not usable
  // The file's content is bad (not a database, corrupt, wrong layout, a bad row). Otherwise it could not
  // be read now (missing, locked, no permission...) and says nothing about the file.
  bool damaged = false;
  bool ok() const { return db != nullptr; }
};

// Opens the file and proves it: SQLite's quick_check, the schema, then every row's type and checksum.
OpenResult OpenVerified(const std::string& path, Role role);

// Copies the database `from` into the file `to` with the backup API. The copy is made in `to`.tmp and
// renamed over `to` (after dropping its stale -wal / -shm), so `to` is either the old file or the new.
bool CopyTo(sqlite3* from, const std::string& to, std::string* error);

// One row to write; the pointers live for one Write call.
struct RowRef {
  const std::string* key;
  const SavedValue* value;
};

// Writes rows into a proven save with prepared statements and bound parameters.
class Writer {
 public:
  // Switches the file to WAL with full syncs and prepares the statements; null (and *error) on failure.
  static std::unique_ptr<Writer> Create(Db db, std::string* error);
  ~Writer();

  // All rows in one BEGIN IMMEDIATE ... COMMIT; on failure it rolls back and nothing is written.
  bool Write(const std::vector<RowRef>& rows, std::string* error);

 private:
  Writer() = default;
  // Rows go in batches of multi-row INSERTs: SQLite pays a fixed cost per statement.
  static constexpr int kBatchRows = 64;

  Db db_;
  Stmt begin_, commit_, rollback_, upsertOne_, upsertBatch_;
};

}  // namespace engine::savefile
