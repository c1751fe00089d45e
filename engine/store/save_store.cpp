// Opening a store: the file if it proves sound, else its backup, else a fresh file, else memory only.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/map_save_store.h"
#include "engine/store/save_file.h"
#include "engine/store/saved_state.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// What the player is told about the save; the log says why.
constexpr const char* kRestoredNotice = "Your save was damaged and has been restored from a backup.";
constexpr const char* kFreshNotice = "Your save could not be read; a new save was started.";

std::vector<std::string> ExistingBackups(const std::string& path) {
  std::vector<std::string> out;
  for (const std::string& b : savefile::BackupPaths(path))
    if (Exists(b)) out.push_back(b);
  return out;
}

std::unique_ptr<SaveStore> MemoryFallback(const std::string& path, const std::string& why,
                                          savefile::Rows rows = {}) {
  Log::Error("saved state: cannot write a save at ", path, " (", why, "); progress is kept in memory only");
  return std::make_unique<MapSaveStore>(std::move(rows), nullptr, path);
}

// A proven file becomes the store; a file that will not take writes leaves its values in memory.
std::unique_ptr<SaveStore> Serve(const std::string& path, savefile::OpenResult opened,
                                 std::string notice = "") {
  std::string error;
  auto writer = savefile::Writer::Create(std::move(opened.db), &error);
  if (!writer) return MemoryFallback(path, error, std::move(opened.rows));
  return std::make_unique<MapSaveStore>(std::move(opened.rows), std::move(writer), path, std::move(notice));
}

void LogStrayWal(const std::string& path, const savefile::OpenResult& opened) {
  if (!opened.strayWal.empty())
    Log::Warning("saved state: ", path, "-wal was not written on top of ", path,
                 " (another save's, or an older copy); set aside as ", opened.strayWal, " and not replayed");
}

// Renames the main file and its backups, with their SQLite leftovers, to <name>.corrupt-<unix time> (and
// <name>.corrupt-<time>-wal ..., so a pair still opens together). Returns the suffix used.
std::string MoveAside(const std::vector<std::string>& files) {
  const std::string time = std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string stamp = ".corrupt-" + time;
  auto taken = [&] {
    for (const std::string& f : files)
      if (Exists(f + stamp)) return true;
    return false;
  };
  for (int n = 2; taken(); ++n) stamp = ".corrupt-" + time + "-" + std::to_string(n);
  std::error_code ec;
  for (const std::string& base : files)
    for (const char* leftover : {"", "-journal", "-wal", "-shm"})
      if (Exists(base + leftover)) fs::rename(base + leftover, base + stamp + leftover, ec);
  return stamp;
}

// The main file is damaged or missing: restore it from the newest backup that proves sound, or else move
// everything aside and start over.
std::unique_ptr<SaveStore> Recover(const std::string& path, const std::string& damage) {
  const std::vector<std::string> backups = ExistingBackups(path);
  std::string backupDamage = backups.empty() ? "there is none" : "";
  bool unreadableNow = false;
  for (const std::string& backup : backups) {
    savefile::OpenResult copy = savefile::OpenVerified(backup, savefile::Role::Backup);
    LogStrayWal(backup, copy);
    if (!copy.ok()) {
      if (!copy.damaged) unreadableNow = true;
      if (backupDamage.empty()) backupDamage = copy.error;
      continue;
    }
    std::string error;
    if (savefile::CopyTo(copy.db.get(), path, &error)) {
      copy = {};
      savefile::OpenResult restored = savefile::OpenVerified(path, savefile::Role::Save);
      if (restored.ok()) {
        Log::Warning("saved state: ", path, " is damaged (", damage, "); restored it from ", backup);
        return Serve(path, std::move(restored), kRestoredNotice);
      }
      error = restored.error;
      copy = savefile::OpenVerified(backup, savefile::Role::Backup);
    }
    // Nothing is moved or lost: the backup's values serve this session and the next start tries again.
    return MemoryFallback(path, "damaged (" + damage + "), and restoring its backup failed (" + error + ")",
                          std::move(copy.rows));
  }
  if (unreadableNow)
    return MemoryFallback(path, "damaged (" + damage + "), and its backup cannot be read now");

  std::vector<std::string> files = {path};
  files.insert(files.end(), backups.begin(), backups.end());
  const std::string stamp = MoveAside(files);
  savefile::OpenResult fresh = savefile::OpenVerified(path, savefile::Role::NewSave);
  if (!fresh.ok()) return MemoryFallback(path, "damaged (" + damage + "), and so is its backup");
  Log::Error("saved state: ", path, " is damaged (", damage, ") and so is its backup (", backupDamage,
             "); moved aside as *", stamp, ", starting a fresh save");
  return Serve(path, std::move(fresh), kFreshNotice);
}

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

}  // namespace

std::unique_ptr<SaveStore> SaveStore::Open(const std::string& path) {
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);  // a failure shows when the file is opened

  // Beside a backup, a main file that is gone or empty lost the save: it is restored, never started anew.
  const bool hasBackup = !ExistingBackups(path).empty();
  const bool existed = Exists(path);
  if (hasBackup && !existed) return Recover(path, "missing");
  savefile::OpenResult main =
      savefile::OpenVerified(path, hasBackup ? savefile::Role::Save : savefile::Role::NewSave);
  LogStrayWal(path, main);
  if (main.ok()) {
    std::string error;
    if (existed && !savefile::RefreshBackups(main.db.get(), path, &error))
      Log::Warning("saved state: could not refresh the backup ", path, ".bak (", error, ")");
    return Serve(path, std::move(main));
  }
  // A file that cannot be read just now (locked by another copy of the game, no permission...) is not
  // damaged: it is left alone, and this session plays from memory.
  if (!main.damaged) return MemoryFallback(path, main.error);
  const std::string damage = main.error;
  main = {};  // closed before anything replaces or moves the file
  return Recover(path, damage);
}

std::unique_ptr<SaveStore> SaveStore::OpenInMemory() {
  return std::make_unique<MapSaveStore>(savefile::Rows{}, nullptr, "");
}

std::string SaveStore::DefaultPath() {
  if (const char* save = std::getenv("QUILLFEN_SAVE"); save && *save) return save;
  // The base-directory rules ignore a relative XDG_DATA_HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
    return std::string(data) + "/quillfen/save.db";
  return HomeDirectory() + "/.local/share/quillfen/save.db";
}

}  // namespace engine
