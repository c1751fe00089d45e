// Opening a store: the file if it proves sound, else its backup, else a fresh file, else memory only.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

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

std::unique_ptr<SaveStore> MemoryFallback(const std::string& path, const std::string& why,
                                          savefile::Rows rows = {}) {
  Log::Error("saved state: cannot write a save at ", path, " (", why, "); progress is kept in memory only");
  return std::make_unique<MapSaveStore>(std::move(rows), nullptr, "memory");
}

// A proven file becomes the store; a file that will not take writes leaves its values in memory.
std::unique_ptr<SaveStore> Serve(const std::string& path, savefile::OpenResult opened) {
  std::string error;
  auto writer = savefile::Writer::Create(std::move(opened.db), &error);
  if (!writer) return MemoryFallback(path, error, std::move(opened.rows));
  return std::make_unique<MapSaveStore>(std::move(opened.rows), std::move(writer), path);
}

// Renames the main file and its backup, with their SQLite leftovers, to <name>.corrupt-<unix time> (and
// <name>.corrupt-<time>-wal ..., so the pair still opens together). Returns the suffix used.
std::string MoveAside(const std::string& path, const std::string& backup) {
  std::string stamp = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  for (int n = 2; Exists(path + stamp) || Exists(backup + stamp); ++n)
    stamp =
        ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr))) + "-" + std::to_string(n);
  std::error_code ec;
  for (const std::string& base : {path, backup})
    for (const char* leftover : {"", "-journal", "-wal", "-shm"})
      if (Exists(base + leftover)) fs::rename(base + leftover, base + stamp + leftover, ec);
  return stamp;
}

// The main file is damaged: restore it from its backup, or else move both aside and start over.
std::unique_ptr<SaveStore> Recover(const std::string& path, const std::string& damage) {
  const std::string backup = path + ".bak";
  savefile::OpenResult copy;
  if (Exists(backup)) {
    copy = savefile::OpenVerified(backup, savefile::Role::Backup);
  } else {
    copy.error = "missing";
    copy.damaged = true;  // nothing to restore from
  }
  if (!copy.ok() && !copy.damaged)
    return MemoryFallback(path,
                          "damaged (" + damage + "), and its backup cannot be read now (" + copy.error + ")");

  if (copy.ok()) {
    std::string error;
    if (savefile::CopyTo(copy.db.get(), path, &error)) {
      copy = {};
      savefile::OpenResult restored = savefile::OpenVerified(path, savefile::Role::Save);
      if (restored.ok()) {
        Log::Warning("saved state: ", path, " is damaged (", damage, "); restored it from ", backup);
        return Serve(path, std::move(restored));
      }
      error = restored.error;
      copy = savefile::OpenVerified(backup, savefile::Role::Backup);
    }
    // Nothing is moved or lost: the backup's values serve this session and the next start tries again.
    return MemoryFallback(path, "damaged (" + damage + "), and restoring its backup failed (" + error + ")",
                          std::move(copy.rows));
  }

  const std::string stamp = MoveAside(path, backup);
  savefile::OpenResult fresh = savefile::OpenVerified(path, savefile::Role::Save);
  if (!fresh.ok()) return MemoryFallback(path, "damaged (" + damage + "), and so is its backup");
  Log::Error("saved state: ", path, " is damaged (", damage, ") and so is its backup (", copy.error,
             "); both moved aside as *", stamp, ", starting a fresh save");
  return Serve(path, std::move(fresh));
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

  const bool existed = Exists(path);
  savefile::OpenResult main = savefile::OpenVerified(path, savefile::Role::Save);
  if (main.ok()) {
    std::string error;
    if (existed && !savefile::CopyTo(main.db.get(), path + ".bak", &error))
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
  return std::make_unique<MapSaveStore>(savefile::Rows{}, nullptr, "memory");
}

std::string SaveStore::DefaultPath() {
  if (const char* save = std::getenv("QUILLFEN_SAVE"); save && *save) return save;
  // The base-directory rules ignore a relative XDG_DATA_HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
    return std::string(data) + "/quillfen/save.db";
  return HomeDirectory() + "/.local/share/quillfen/save.db";
}

}  // namespace engine
