#include "engine/store/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

namespace engine::savefile {

const char* const kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN ('int','float','string')), "
    "value NOT NULL, crc INTEGER NOT NULL)";

// The store writes only its own type names, so the table's CHECK on them would be proved again for
// nothing, and SQLite evaluates its IN list through a temporary table per row: half a first-run commit.
const char* const kWriteSettings =
    "PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY; PRAGMA ignore_check_constraints = ON";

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
  // A path is a file name, whatever SQLite's build does with URIs ("file:...") and ":memory:".
  const std::string name = path.rfind("file:", 0) == 0 || path == ":memory:" ? "./" + path : path;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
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

// integrity_check, not quick_check: only the full check compares the key index with the table, and a
// damaged index loses writes (an upsert that misses its row) while every row still reads fine.
// The table's CHECK on the type is left to LoadRows, which rejects an unknown type itself: SQLite
// evaluates its IN list through a temporary table per row, three quarters of the whole check.
bool IntegrityCheck(sqlite3* db, OpenResult* out) {
  if (!Exec(db, "PRAGMA ignore_check_constraints = ON", &out->error)) return SqliteFailure(db, out);
  Stmt s = Prepare(db, "PRAGMA integrity_check", &out->error);
  if (!s) return SqliteFailure(db, out);
  std::string first;
  int rows = 0;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
    if (rows++ == 0) first = ColumnText(s.get(), 0);
  s.reset();
  if (rc != SQLITE_DONE || !Exec(db, "PRAGMA ignore_check_constraints = OFF", &out->error))
    return SqliteFailure(db, out);
  if (rows != 1 || first != "ok") return Damaged(out, "integrity_check: " + first);
  return true;
}

// The prefs table must read exactly as we create it. A main file with no backup that is an empty database
// (new, or cut off before its table was made) gets the table now; with a backup beside it, an empty main
// file is a save that lost its content.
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
  if (*objects != "0") return Damaged(out, "no prefs table");
  if (role != Role::NewSave) return Damaged(out, "empty, it holds no save");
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

constexpr size_t kHeaderSize = 100;
constexpr char kHeaderMagic[] = "SQLite format 3";  // and its terminating zero: 16 bytes

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  auto b = [&](size_t i) { return uint32_t{static_cast<unsigned char>(bytes[at + i])}; };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// Up to `size` bytes from the start of the file; fewer when it is shorter, none when it cannot be read.
std::string FirstBytes(const std::string& path, size_t size) {
  std::ifstream in(path, std::ios::binary);
  std::string out(size, '\0');
  in.read(out.data(), static_cast<std::streamsize>(size));
  out.resize(static_cast<size_t>(in.gcount()));
  return out;
}

bool IsDatabaseHeader(const std::string& header) {
  return header.size() >= kHeaderSize &&
         header.compare(0, sizeof kHeaderMagic, kHeaderMagic, sizeof kHeaderMagic) == 0;
}

// SQLite reads a file whose format bytes (18 and 19) are off, but refuses every write to it: it is
// damage, not a save that merely cannot be written now.
bool CheckHeader(const std::string& header, OpenResult* out) {
  if (!IsDatabaseHeader(header)) return true;  // SQLite itself tells an empty file from garbage
  for (size_t at : {size_t{18}, size_t{19}})
    if (header[at] != 1 && header[at] != 2) return Damaged(out, "its header is damaged (format bytes)");
  return true;
}

std::string UnixTime() { return std::to_string(static_cast<long long>(std::time(nullptr))); }

// Renames <path>-wal and <path>-shm to <path>-wal.stray-<unix time>...; returns the log's new name.
std::string SetAsideWal(const std::string& path) {
  std::error_code ec;
  std::string stamp = ".stray-" + UnixTime();
  for (int n = 2; std::filesystem::exists(path + "-wal" + stamp, ec); ++n)
    stamp = ".stray-" + UnixTime() + "-" + std::to_string(n);
  for (const char* side : {"-wal", "-shm"})
    if (std::filesystem::exists(path + side, ec))
      std::filesystem::rename(path + side, path + side + stamp, ec);
  return path + "-wal" + stamp;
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

// The log ties itself to the file: every -wal the store starts begins with a frame of page 1 whose
// application_id is the user_version the file held when the log began, and whose user_version is new
// (Writer::CheckpointAndTie). A log from another save or from an older copy of this one carries another
// number, and SQLite, which checks a log's frames only against the log's own header, would replay it.
bool WalBelongs(const std::string& header, const std::string& walPath) {
  constexpr size_t kWalHeader = 32, kFrameHeader = 24;
  const std::string wal = FirstBytes(walPath, kWalHeader + kFrameHeader + kHeaderSize);
  if (wal.size() < kWalHeader + kFrameHeader + kHeaderSize) return true;  // no whole frame: nothing replays
  const uint32_t magic = BigEndian32(wal, 0);
  if (magic != 0x377f0682u && magic != 0x377f0683u) return true;  // SQLite ignores such a log
  // A first frame whose salts differ from the header's is a log SQLite has restarted: nothing replays.
  if (BigEndian32(wal, kWalHeader + 8) != BigEndian32(wal, 16) ||
      BigEndian32(wal, kWalHeader + 12) != BigEndian32(wal, 20))
    return true;
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(walPath, ec);
  if (ec || size < kWalHeader + kFrameHeader + BigEndian32(wal, 8)) return true;
  if (!IsDatabaseHeader(header) || BigEndian32(wal, kWalHeader) != 1) return false;
  const std::string page1 = wal.substr(kWalHeader + kFrameHeader);
  const uint32_t fileVersion = BigEndian32(header, 60);
  // Or the file already holds this log's page 1: a checkpoint stopped part-way through it.
  return BigEndian32(page1, 68) == fileVersion || BigEndian32(page1, 60) == fileVersion;
}

OpenResult OpenVerified(const std::string& path, Role role) {
  OpenResult out;
  const std::string header = FirstBytes(path, kHeaderSize);
  if (!CheckHeader(header, &out)) return out;
  if (!WalBelongs(header, path + "-wal")) out.strayWal = SetAsideWal(path);
  const int flags = SQLITE_OPEN_READWRITE | (role == Role::NewSave ? SQLITE_OPEN_CREATE : 0);
  Db db = OpenDb(path, flags, &out.error);
  if (!db) return out;
  // Closing a file SQLite cannot read deletes its -wal; a damaged file keeps it, to be moved aside with it.
  SetPersistentWal(db.get(), true);
  if (!IntegrityCheck(db.get(), &out) || !CheckSchema(db.get(), role, &out) || !LoadRows(db.get(), &out)) {
    out.rows.clear();
    return out;
  }
  SetPersistentWal(db.get(), false);
  out.db = std::move(db);
  return out;
}

std::string CopyForReading(const std::string& path, const std::string& into, bool* strayWal,
                           std::string* error) {
  namespace fs = std::filesystem;
  const std::string copy = (fs::path(into) / "save.db").string();
  std::error_code ec;
  // The main file first: a log copied after it holds every commit the file lacks, or, restarted in
  // between, a tie to a later file, and is then left out below.
  for (const char* side : {"", "-journal", "-wal"}) {
    if (*side && !fs::exists(path + side, ec)) continue;
    fs::copy_file(path + side, copy + side, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      *error = "cannot read " + path + side + " (" + ec.message() + ")";
      return "";
    }
  }
  *strayWal = fs::exists(copy + "-wal", ec) && !WalBelongs(FirstBytes(copy, kHeaderSize), copy + "-wal");
  if (*strayWal) fs::remove(copy + "-wal", ec);
  return copy;
}

namespace {

// The backup API's copy of `from` in a new file `tmp` (replacing whatever was there), synced.
bool CopyInto(sqlite3* from, const std::string& tmp, std::string* error) {
  RemoveWithSidecars(tmp);
  Db dest = OpenDb(tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
  // No rollback journal: a half-made copy is only ever a .tmp, removed the next time. One sync at the end.
  if (!dest || !Exec(dest.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL", error)) return false;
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
  return true;
}

// Renames `from` over `to` after dropping the leftovers of `to`: a -wal left by the file being replaced
// would be replayed into the copy.
bool Replace(const std::string& from, const std::string& to, std::string* error) {
  std::error_code ec;
  for (const char* suffix : {"-journal", "-wal", "-shm"}) std::filesystem::remove(to + suffix, ec);
  std::filesystem::rename(from, to, ec);
  if (ec) {
    *error = ec.message();
    return false;
  }
  return true;
}

std::string WholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether the database `copy` holds the pages of the file `original` exactly: the same size and the same
// bytes past the header, whose counters and tie differ in every copy. Only when `original` has no log
// frames: otherwise its file alone is not what SQLite reads.
bool SamePages(const std::string& original, const std::string& copy) {
  std::error_code ec;
  const uintmax_t log = std::filesystem::file_size(original + "-wal", ec);
  if (!ec && log > 0) return false;
  const std::string a = WholeFile(original), b = WholeFile(copy);
  return a.size() == b.size() && a.size() > kHeaderSize && IsDatabaseHeader(b) &&
         a.compare(kHeaderSize, std::string::npos, b, kHeaderSize, std::string::npos) == 0;
}

}  // namespace

bool CopyTo(sqlite3* from, const std::string& to, std::string* error) {
  const std::string tmp = to + ".tmp";
  if (!CopyInto(from, tmp, error)) return false;
  if (!Replace(tmp, to, error)) {
    RemoveWithSidecars(tmp);
    return false;
  }
  SyncParentDirectory(to);
  return true;
}

std::vector<std::string> BackupPaths(const std::string& path) {
  return {path + ".bak", path + ".bak.1", path + ".bak.2"};
}

bool RefreshBackups(sqlite3* from, const std::string& path, std::string* error) {
  const std::vector<std::string> backups = BackupPaths(path);
  const std::string tmp = backups.front() + ".tmp";
  if (!CopyInto(from, tmp, error)) return false;
  // A copy that does not prove sound (the pages it was read from are damaged) must not push out a good one.
  // A copy whose pages are the proven file's own, byte for byte, is proven by that file's proof.
  if (!SamePages(path, tmp)) {
    if (OpenResult copy = OpenVerified(tmp, Role::Backup); !copy.ok()) {
      *error = "the copy fails its check (" + copy.error + ")";
      RemoveWithSidecars(tmp);
      return false;
    }
  }
  std::error_code ec;
  for (size_t i = backups.size() - 1; i > 0; --i)
    if (std::filesystem::exists(backups[i - 1], ec) && !Replace(backups[i - 1], backups[i], error))
      return false;
  if (!Replace(tmp, backups.front(), error)) {
    RemoveWithSidecars(tmp);
    return false;
  }
  SyncParentDirectory(path);
  return true;
}

namespace {

// `rows` rows of parameters: key, type, value, crc.
std::string ValuesSql(int rows) {
  std::string sql = "VALUES";
  for (int i = 0; i < rows; ++i) sql += i ? ", (?, ?, ?, ?)" : " (?, ?, ?, ?)";
  return sql;
}

// INSERT of `rows` rows that replaces the type, value and checksum of a key already there.
std::string UpsertSql(int rows) {
  return "INSERT INTO prefs(key, type, value, crc) " + ValuesSql(rows) +
         " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, crc = excluded.crc";
}

// UPDATE of `rows` keys the file holds; a key it does not hold changes nothing.
std::string UpdateSql(int rows) {
  return "WITH v(key, type, value, crc) AS (" + ValuesSql(rows) +
         ") UPDATE prefs SET type = v.type, value = v.value, crc = v.crc FROM v WHERE prefs.key = v.key";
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
  if (!Exec(db.get(), kWriteSettings, error) || !Exec(db.get(), "PRAGMA wal_autocheckpoint = 0", error))
    return nullptr;
  // A read-only file, or one whose header forbids writes, opens and reads fine; every commit would fail.
  if (sqlite3_db_readonly(db.get(), "main") != 0) {
    *error = "the file is read-only";
    return nullptr;
  }
  sqlite3_wal_hook(
      db.get(),
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<Writer*>(self)->walPages_ = pages;
        return SQLITE_OK;
      },
      w.get());
  w->begin_ = Prepare(db.get(), "BEGIN IMMEDIATE", error);
  w->commit_ = Prepare(db.get(), "COMMIT", error);
  w->rollback_ = Prepare(db.get(), "ROLLBACK", error);
  w->upsertOne_ = Prepare(db.get(), UpsertSql(1).c_str(), error);
  w->upsertBatch_ = Prepare(db.get(), UpsertSql(kBatchRows).c_str(), error);
  if (!w->begin_ || !w->commit_ || !w->rollback_ || !w->upsertOne_ || !w->upsertBatch_) return nullptr;
  std::string noUpdate;  // an older SQLite without UPDATE ... FROM only upserts
  w->updateBatch_ = Prepare(db.get(), UpdateSql(kUpdateRows).c_str(), &noUpdate);
  w->db_ = std::move(db);
  // Also the proof that the file takes a write: a full disk or a file size limit shows here, once.
  if (!w->CheckpointAndTie(error)) return nullptr;
  return w;
}

// Moves the log into the file and starts the next log with its tie (WalBelongs). A checkpoint that cannot
// finish (a reader holds the log) leaves the log as it is, still tied, and is tried again later: the tie
// must be the first frame of a log, never appended to one.
//
// RESTART rather than TRUNCATE: the -wal keeps its size, so the commits that follow overwrite blocks the
// file already has and their sync has no new file size to record; that was a tenth of a frame's commit.
// Once every frame is in the file, SQLite starts the next write, the tie, at the log's beginning, with
// new salts that end the stale frames behind it.
bool Writer::CheckpointAndTie(std::string* error) {
  sqlite3* db = db_.get();
  int logPages = -1, checkpointed = -1;
  if (sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_RESTART, &logPages, &checkpointed) !=
          SQLITE_OK ||
      logPages < 0 || checkpointed != logPages)
    return true;
  auto version = QueryText(db, "PRAGMA user_version", error);
  if (!version) return false;
  const int32_t old = static_cast<int32_t>(std::stoll(*version));
  int32_t next = old;
  while (next == old || next == 0) sqlite3_randomness(sizeof next, &next);
  const std::string tie = "BEGIN IMMEDIATE; PRAGMA application_id = " + std::to_string(old) +
                          "; PRAGMA user_version = " + std::to_string(next) + "; COMMIT";
  if (Exec(db, tie.c_str(), error)) return true;
  if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK", error);
  return false;
}

// The statements go before the connection.
Writer::~Writer() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsertOne_.reset();
  upsertBatch_.reset();
  updateBatch_.reset();
}

bool Writer::Write(const std::vector<RowRef>& rows, std::string* error) {
  sqlite3* db = db_.get();
  std::string lastError;
  int changed = 0;
  auto run = [&](sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) lastError = sqlite3_errmsg(db);
    changed = sqlite3_changes(db);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
  };
  auto fail = [&] {
    *error = lastError;
    if (!sqlite3_get_autocommit(db)) run(rollback_.get());
    return false;
  };
  auto bind = [](sqlite3_stmt* s, const RowRef* const* batch, int count) {
    for (int i = 0; i < count; ++i) BindRow(s, 4 * i, *batch[i]);
  };
  updates_.clear();
  upserts_.clear();
  for (const RowRef& row : rows) (row.stored && updateBatch_ ? updates_ : upserts_).push_back(&row);
  if (!run(begin_.get())) return fail();
  size_t next = 0;
  for (; updates_.size() - next >= static_cast<size_t>(kUpdateRows); next += kUpdateRows) {
    bind(updateBatch_.get(), &updates_[next], kUpdateRows);
    if (!run(updateBatch_.get())) return fail();
    // The file lacks one of these keys: an upsert of the same rows adds it and rewrites the others alike.
    if (changed != kUpdateRows)
      upserts_.insert(upserts_.end(), updates_.begin() + static_cast<ptrdiff_t>(next),
                      updates_.begin() + static_cast<ptrdiff_t>(next) + kUpdateRows);
  }
  upserts_.insert(upserts_.end(), updates_.begin() + static_cast<ptrdiff_t>(next), updates_.end());
  for (next = 0; next < upserts_.size();) {
    const bool batch = upserts_.size() - next >= static_cast<size_t>(kBatchRows);
    sqlite3_stmt* s = batch ? upsertBatch_.get() : upsertOne_.get();
    const int count = batch ? kBatchRows : 1;
    bind(s, &upserts_[next], count);
    if (!run(s)) return fail();
    next += static_cast<size_t>(count);
  }
  if (!run(commit_.get())) return fail();
  std::string checkpointError;  // a checkpoint that fails now is tried again after the next commit
  if (walPages_ >= kCheckpointPages) CheckpointAndTie(&checkpointError);
  return true;
}

}  // namespace engine::savefile
