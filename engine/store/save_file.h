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
// How a save is journaled, synced and checked while the game writes it (after `journal_mode = WAL`).
extern const char* const kWriteSettings;

enum class Role {
  NewSave,  // the main file with no backup beside it: created if missing; an empty database gets the table
  Save,     // the main file while a backup exists: it must exist and hold the table already
  Backup,   // an existing copy that must hold the table already
};

struct OpenResult {
  Db db;              // set only when the file proved sound
  Rows rows;          // every row, verified
  std::string error;  // why the file is not usable
  // The file's content is bad (not a database, corrupt, wrong layout, a bad row, empty while a backup
  // exists). Otherwise it could not be read now (locked, no permission...) and says nothing about the file.
  bool damaged = false;
  // A -wal beside the file that was not written on top of it (another save's, or an older copy): it was
  // renamed to this name, with its -shm, instead of being replayed into the file.
  std::string strayWal;
  bool ok() const { return db != nullptr; }
};

// Opens the file and proves it: its header, that its -wal belongs to it, SQLite's integrity_check (which
// also compares the key index with the table), the schema, then every row's type and checksum.
OpenResult OpenVerified(const std::string& path, Role role);

// Whether the -wal at `walPath` may be replayed into the database whose first bytes are `header` (at
// least 100): false when it holds frames that were not written on top of exactly that file. A missing,
// empty or unreadable log is fine: SQLite replays nothing from it.
bool WalBelongs(const std::string& header, const std::string& walPath);

// For a reader outside the game (quillfen-save), which must see what the game would and change nothing:
// copies the file into the folder `into`, with its rollback journal and with its -wal when that belongs
// to it, so that SQLite's recovery (a journal rolled back, a log replayed) happens on the copy. Returns
// the copy's path, or "" and *error. *strayWal tells whether a -wal was left out because it is not tied.
std::string CopyForReading(const std::string& path, const std::string& into, bool* strayWal,
                           std::string* error);

// Copies the database `from` into the file `to` with the backup API. The copy is made in `to`.tmp and
// renamed over `to` (after dropping its stale -wal / -shm), so `to` is either the old file or the new.
bool CopyTo(sqlite3* from, const std::string& to, std::string* error);

// The backups of the save at `path`, newest first: <path>.bak, <path>.bak.1, <path>.bak.2.
std::vector<std::string> BackupPaths(const std::string& path);

// Copies `from` into a new newest backup of `path` and proves the copy; only then are the older ones
// shifted down by one (the oldest dropped) and the copy put first. On failure the rotation is untouched.
bool RefreshBackups(sqlite3* from, const std::string& path, std::string* error);

// One row to write; the pointers live for one Write call.
struct RowRef {
  const std::string* key;
  const SavedValue* value;
  bool stored = false;  // the file already holds a row for the key
};

// Writes rows into a proven save with prepared statements and bound parameters.
class Writer {
 public:
  // Switches the file to WAL with full syncs, prepares the statements and proves that the file takes a
  // write (it starts a -wal tied to the file); null (and *error) when any of it fails.
  static std::unique_ptr<Writer> Create(Db db, std::string* error);
  ~Writer();

  // All rows in one BEGIN IMMEDIATE ... COMMIT; on failure it rolls back and nothing is written.
  // Rows marked stored are updated in place, which costs SQLite less than an insert that turns into an
  // update; the others (and any stored row the file turns out not to hold) are upserted.
  bool Write(const std::vector<RowRef>& rows, std::string* error);
  sqlite3* db() const { return db_.get(); }

 private:
  Writer() = default;
  // Rows go in batches of multi-row statements: SQLite pays a fixed cost per statement. Larger upsert
  // batches cost more per row again; updates are cheapest in larger ones.
  static constexpr int kBatchRows = 64;
  static constexpr int kUpdateRows = 200;
  // SQLite's own automatic checkpoint is off: the store checkpoints once the log holds this many pages,
  // and starts the next log with the page that ties it to the file.
  static constexpr int kCheckpointPages = 1000;

  bool CheckpointAndTie(std::string* error);

  Db db_;
  Stmt begin_, commit_, rollback_, upsertOne_, upsertBatch_;
  Stmt updateBatch_;  // null where SQLite has no UPDATE ... FROM: every row is then upserted
  std::vector<const RowRef*> updates_, upserts_;  // one Write's rows by path, kept to spare allocations
  int walPages_ = 0;  // pages in the -wal after the last commit (SQLite's WAL hook)
};

}  // namespace engine::savefile
