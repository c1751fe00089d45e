// Saved state: persistent int / float / string values by key, as the game's progress lives in them.
//
// `SavedState` is the game's static API over the store in use; `SaveStore` is one opened store.
// Reads and writes hit an in-memory map at once; the keys written in a frame are committed to SQLite in
// one transaction at the end of that frame (SavedStateSystem), and on pause, quit and destruction, so a
// crash loses at most the frame in progress and never half of a frame. Main thread only.
// File layout, checksums, backup and recovery: docs/saved-state.md.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace engine {

class SaveStore {
 public:
  // Opens or creates the store at `path` (parent folders are created). A damaged, emptied or missing file
  // is restored from the newest sound backup, else everything is moved aside and a fresh store starts;
  // each case logs one line and leaves a notice(). Never null, never throws: when no file can be used
  // the store lives in memory (logged, and notice() says progress is not being saved).
  static std::unique_ptr<SaveStore> Open(const std::string& path);
  // A store that lives in memory only (tests, or when no file can be written).
  static std::unique_ptr<SaveStore> OpenInMemory();
  // $QUILLFEN_SAVE, else $XDG_DATA_HOME/quillfen/save.db, else ~/.local/share/quillfen/save.db.
  static std::string DefaultPath();

  virtual ~SaveStore() = default;  // commits what is pending

  // Missing keys, and keys held with another type, read the default.
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  // A key holds one type: writing another type replaces it (logged once per key).
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;

  // Writes every key changed since the last commit in one transaction. No-op when nothing changed.
  // A failed commit (disk full, file locked) is logged once and its keys stay dirty for the next one.
  virtual void Commit() = 0;
  virtual bool dirty() const = 0;

  // False while progress does not reach the disk: the save could not be opened for writing, or its
  // commits fail. A store opened in memory on purpose is never saving.
  virtual bool saving() const { return false; }
  // One short line for the player, "" when there is nothing to tell: the save was restored from a backup
  // or started anew when it opened, or progress is not being saved.
  virtual std::string notice() const { return ""; }
  // Commits, then adds a copy of the file, once it proves sound, as the newest of the backups (the oldest
  // drops out). Open does this at start; the game calls it at the end of each match, so that a restore
  // loses at most the match being played. Nothing happens while the store is not saving.
  virtual void Checkpoint() { Commit(); }
};

// The range a saved number must lie in when the game reads it.
struct ReadBounds {
  double lo;
  double hi;
};
// The bounds of a key, or none. Supplied by the game: the engine knows no key.
using BoundsOfKey = std::optional<ReadBounds> (*)(std::string_view key);

class SavedState {
 public:
  // The store the static calls use (not owned: call Use(nullptr) before destroying it). With none in
  // use, they work on a process-wide memory-only store.
  static void Use(SaveStore* store);
  static SaveStore& store();

  // Values read from a hand-edited or damaged file are pinned into their bounds, when the key has any: a
  // stored number below lo reads lo, above hi reads hi, a NaN reads lo. Values never stored read the
  // caller's default as it is.
  static void UseBounds(BoundsOfKey bounds);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return store().GetString(key, defaultValue);
  }
  static void SetInt(const std::string& key, int value) { store().SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { store().SetFloat(key, value); }
  static void SetString(const std::string& key, const std::string& value) { store().SetString(key, value); }
  static bool HasKey(const std::string& key) { return store().HasKey(key); }
  static void Save() { store().Commit(); }
  static void Checkpoint() { store().Checkpoint(); }
  static std::string Notice() { return store().notice(); }
  static bool Saving() { return store().saving(); }
};

// Commits the store in use at the end of every frame that wrote something, and on pause and quit.
class SavedStateSystem : public EngineSystem {
 public:
  void EndFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
};

}  // namespace engine
