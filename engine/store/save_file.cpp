#include "engine/store/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine::savefile {

const char* const kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN ('int','float','string')), "
    "value NOT NULL, crc INTEGER NOT NULL)";

void DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

namespace {

// Short waits only: a commit runs at the end of a frame, and a busy file is retried next frame.
constexpr int kBusyTimeoutMs = 100;
// Keys are outside data in log lines: keep them short.
constexpr size_t kLoggedKeyLength = 48;

std::string Quoted(const std::string& key) {
  if (key.size() <= kLoggedKeyLength) return "'" + key + "'";
  return "'" + key.substr(0, kLoggedKeyLength) + "...'";
}

Db OpenDb(const std::string& path, int flags, std::string* error) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) {
    *error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return nullptr;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return db;
}

Stmt Prepare(sqlite3* db, const char* sql, std::string* error) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
    *error = sqlite3_errmsg(db);
    sqlite3_finalize(raw);
    return nullptr;
  }
  return Stmt(raw);
}

bool Exec(sqlite3* db, const char* sql, std::string* error) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  *error = sqlite3_errmsg(db);
  return false;
}

std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  const int bytes = sqlite3_column_bytes(s, column);
  return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

// Runs a statement that answers with one text row.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, std::string* error) {
  Stmt s = Prepare(db, sql, error);
  if (!s) return std::nullopt;
  const int rc = sqlite3_step(s.get());
  if (rc == SQLITE_ROW) return ColumnText(s.get(), 0);
  *error = rc == SQLITE_DONE ? std::string("no answer to ") + sql : sqlite3_errmsg(db);
  return std::nullopt;
}

// SQLite failed a call while reading the file. Only some codes blame the file's content; the others
// (cannot open, busy, I/O, memory) say nothing about it, and the file must be left as it is.
bool SqliteFailure(sqlite3* db, OpenResult* out) {
  out->error = sqlite3_errmsg(db);
  const int code = sqlite3_errcode(db) & 0xFF;
  out->damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
  return false;
}

// The content itself is wrong.
bool Damaged(OpenResult* out, std::string why) {
  out->error = std::move(why);
  out->damaged = true;
  return false;
}

bool QuickCheck(sqlite3* db, OpenResult* out) {
  Stmt s = Prepare(db, "PRAGMA quick_check", &out->error);
  if (!s) return SqliteFailure(db, out);
  std::string first;
  int rows = 0;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
    if (rows++ == 0) first = ColumnText(s.get(), 0);
  if (rc != SQLITE_DONE) return SqliteFailure(db, out);
  if (rows != 1 || first != "ok") return Damaged(out, "quick_check: " + first);
  return true;
}

// The prefs table must read exactly as we create it. A main file that is an empty database (new, or cut
// off before its table was made) gets the table now.
bool CheckSchema(sqlite3* db, Role role, OpenResult* out) {
  Stmt s = Prepare(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", &out->error);
  if (!s) return SqliteFailure(db, out);
  const int rc = sqlite3_step(s.get());
  if (rc == SQLITE_ROW)
    return ColumnText(s.get(), 0) == kCreateTable || Damaged(out, "the prefs table has another layout");
  if (rc != SQLITE_DONE) return SqliteFailure(db, out);
  s.reset();
  auto objects = QueryText(db, "SELECT count(*) FROM sqlite_master", &out->error);
  if (!objects) return SqliteFailure(db, out);
  if (*objects != "0" || role != Role::Save) return Damaged(out, "no prefs table");
  return Exec(db, kCreateTable, &out->error) || SqliteFailure(db, out);
}

// Reads the value column of a row as its declared type; false when it holds something else.
bool ReadValue(sqlite3_stmt* s, int column, SavedValue* v) {
  const int stored = sqlite3_column_type(s, column);
  switch (v->type) {
    case SavedType::Int: {
      if (stored != SQLITE_INTEGER) return false;
      const sqlite3_int64 n = sqlite3_column_int64(s, column);
      if (n < INT32_MIN || n > INT32_MAX) return false;
      v->i = static_cast<int32_t>(n);
      return true;
    }
    case SavedType::Float: {
      // Stored as its 4 IEEE bytes: REAL would lose NaNs (SQLite stores them as NULL).
      if (stored != SQLITE_BLOB) return false;
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(s, column));
      if (sqlite3_column_bytes(s, column) != 4 || !bytes) return false;
      v->f = FloatFromBytes(bytes);
      return true;
    }
    case SavedType::String:
      if (stored != SQLITE_TEXT) return false;
      v->s = ColumnText(s, column);
      return true;
  }
  return false;
}

bool LoadRows(sqlite3* db, OpenResult* out) {
  Stmt s = Prepare(db, "SELECT key, type, value, crc FROM prefs", &out->error);
  if (!s) return SqliteFailure(db, out);
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(s.get(), 0) != SQLITE_TEXT) return Damaged(out, "a key that is not text");
    std::string key = ColumnText(s.get(), 0);
    const auto type = ParseSavedType(ColumnText(s.get(), 1));
    if (!type) return Damaged(out, "row " + Quoted(key) + " has an unknown type");
    SavedValue value;
    value.type = *type;
    if (!ReadValue(s.get(), 2, &value))
      return Damaged(out, "row " + Quoted(key) + " holds a value that is not its type");
    const sqlite3_int64 crc = sqlite3_column_int64(s.get(), 3);
    if (sqlite3_column_type(s.get(), 3) != SQLITE_INTEGER || crc != RowChecksum(key, value))
      return Damaged(out, "row " + Quoted(key) + " fails its checksum");
    out->rows[std::move(key)] = std::move(value);
  }
  return rc == SQLITE_DONE || SqliteFailure(db, out);
}

void SetPersistentWal(sqlite3* db, bool persist) {
  int flag = persist ? 1 : 0;
  sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

void RemoveWithSidecars(const std::string& path) {
  std::error_code ec;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);
}

// Makes a rename durable: the directory entry is synced as well as the file.
void SyncParentDirectory(const std::string& path) {
  std::filesystem::path dir = std::filesystem::path(path).parent_path();
  if (dir.empty()) dir = ".";
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

OpenResult OpenVerified(const std::string& path, Role role) {
  OpenResult out;
  const int flags = SQLITE_OPEN_READWRITE | (role == Role::Save ? SQLITE_OPEN_CREATE : 0);
  Db db = OpenDb(path, flags, &out.error);
  if (!db) return out;
  // Closing a file SQLite cannot read deletes its -wal; a damaged file keeps it, to be moved aside with it.
  SetPersistentWal(db.get(), true);
  if (!QuickCheck(db.get(), &out) || !CheckSchema(db.get(), role, &out) || !LoadRows(db.get(), &out)) {
    out.rows.clear();
    return out;
  }
  SetPersistentWal(db.get(), false);
  out.db = std::move(db);
  return out;
}

bool CopyTo(sqlite3* from, const std::string& to, std::string* error) {
  const std::string tmp = to + ".tmp";
  RemoveWithSidecars(tmp);
  {
    Db dest = OpenDb(tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!dest || !Exec(dest.get(), "PRAGMA synchronous = FULL", error)) return false;
    sqlite3_backup* backup = sqlite3_backup_init(dest.get(), "main", from, "main");
    if (!backup) {
      *error = sqlite3_errmsg(dest.get());
      return false;
    }
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
      *error = sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished);
      dest.reset();
      RemoveWithSidecars(tmp);
      return false;
    }
  }
  // A -wal left by the file being replaced would be replayed into the copy.
  std::error_code ec;
  for (const char* suffix : {"-journal", "-wal", "-shm"}) std::filesystem::remove(to + suffix, ec);
  std::filesystem::rename(tmp, to, ec);
  if (ec) {
    *error = ec.message();
    RemoveWithSidecars(tmp);
    return false;
  }
  SyncParentDirectory(to);
  return true;
}

namespace {

// INSERT of `rows` rows that replaces the type, value and checksum of a key already there.
std::string UpsertSql(int rows) {
  std::string sql = "INSERT INTO prefs(key, type, value, crc) VALUES";
  for (int i = 0; i < rows; ++i) sql += i ? ", (?, ?, ?, ?)" : " (?, ?, ?, ?)";
  return sql +
         " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, crc = excluded.crc";
}

// Binds one row to the parameters first+1 .. first+4 (key, type, value, crc). The key and a string
// value are bound in place: they outlive the statement's step.
void BindRow(sqlite3_stmt* s, int first, const RowRef& row) {
  const std::string& key = *row.key;
  const SavedValue& v = *row.value;
  sqlite3_bind_text64(s, first + 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  sqlite3_bind_text(s, first + 2, SavedTypeName(v.type), -1, SQLITE_STATIC);
  switch (v.type) {
    case SavedType::Int:
      sqlite3_bind_int(s, first + 3, v.i);
      break;
    case SavedType::Float: {
      const std::array<unsigned char, 4> bytes = FloatBytes(v.f);
      sqlite3_bind_blob(s, first + 3, bytes.data(), 4, SQLITE_TRANSIENT);
      break;
    }
    case SavedType::String:
      sqlite3_bind_text64(s, first + 3, v.s.data(), v.s.size(), SQLITE_STATIC, SQLITE_UTF8);
      break;
  }
  sqlite3_bind_int64(s, first + 4, RowChecksum(key, v));
}

}  // namespace

std::unique_ptr<Writer> Writer::Create(Db db, std::string* error) {
  std::unique_ptr<Writer> w(new Writer());
  auto mode = QueryText(db.get(), "PRAGMA journal_mode = WAL", error);
  if (!mode) return nullptr;
  if (*mode != "wal") {
    *error = "the file cannot switch to WAL (journal mode " + *mode + ")";
    return nullptr;
  }
  // Statement journals in memory: with temp files SQLite sets up a large buffer for every write
  // statement, which costs more than the rows themselves.
  if (!Exec(db.get(), "PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY", error)) return nullptr;
  w->begin_ = Prepare(db.get(), "BEGIN IMMEDIATE", error);
  w->commit_ = Prepare(db.get(), "COMMIT", error);
  w->rollback_ = Prepare(db.get(), "ROLLBACK", error);
  w->upsertOne_ = Prepare(db.get(), UpsertSql(1).c_str(), error);
  w->upsertBatch_ = Prepare(db.get(), UpsertSql(kBatchRows).c_str(), error);
  if (!w->begin_ || !w->commit_ || !w->rollback_ || !w->upsertOne_ || !w->upsertBatch_) return nullptr;
  w->db_ = std::move(db);
  return w;
}

// The statements go before the connection.
Writer::~Writer() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsertOne_.reset();
  upsertBatch_.reset();
}

bool Writer::Write(const std::vector<RowRef>& rows, std::string* error) {
  sqlite3* db = db_.get();
  std::string lastError;
  auto run = [&](sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) lastError = sqlite3_errmsg(db);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
  };
  auto fail = [&] {
    *error = lastError;
    if (!sqlite3_get_autocommit(db)) run(rollback_.get());
    return false;
  };
  if (!run(begin_.get())) return fail();
  size_t next = 0;
  while (next < rows.size()) {
    const bool batch = rows.size() - next >= static_cast<size_t>(kBatchRows);
    sqlite3_stmt* s = batch ? upsertBatch_.get() : upsertOne_.get();
    const int count = batch ? kBatchRows : 1;
    for (int i = 0; i < count; ++i) BindRow(s, 4 * i, rows[next + static_cast<size_t>(i)]);
    if (!run(s)) return fail();
    next += static_cast<size_t>(count);
  }
  if (!run(commit_.get())) return fail();
  return true;
}

}  // namespace engine::savefile
