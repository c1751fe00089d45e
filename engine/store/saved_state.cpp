/*
 * Passes the static calls to the store in use, or to a memory store while there is none, and pins
 * stored numbers as they are read. Commits hang on the store's dirty flag, so an idle frame costs
 * one check.
 */
#include "engine/store/saved_state.h"

namespace engine {

namespace {
SaveStore* g_inUse = nullptr;
BoundsOfKey g_bounds = nullptr;

template <class T>
T Bounded(const std::string& key, T value) {
  const std::optional<ReadBounds> b = g_bounds(key);
  if (!b) return value;
  const double v = static_cast<double>(value);
  // `v < b->lo` would let a NaN through, since comparing with NaN is false.
  if (!(v >= b->lo)) return static_cast<T>(b->lo);  // NaN included
  if (v > b->hi) return static_cast<T>(b->hi);
  return value;
}

SaveStore& MemoryStore() {
  // Built at the first call; values written here are not carried over to a store given to Use
  // later.
  static std::unique_ptr<SaveStore> store = SaveStore::OpenInMemory();
  return *store;
}

void CommitIfDirty() {
  SaveStore& s = SavedState::store();
  if (s.dirty()) s.Commit();
}
}  // namespace

void SavedState::Use(SaveStore* store) { g_inUse = store; }

SaveStore& SavedState::store() { return g_inUse ? *g_inUse : MemoryStore(); }

void SavedState::UseBounds(BoundsOfKey bounds) { g_bounds = bounds; }

int SavedState::GetInt(const std::string& key, int defaultValue) {
  const int v = store().GetInt(key, defaultValue);
  // HasKey keeps a default outside the range, say -1 for "unset", from being pinned.
  return g_bounds && store().HasKey(key) ? Bounded(key, v) : v;
}

float SavedState::GetFloat(const std::string& key, float defaultValue) {
  const float v = store().GetFloat(key, defaultValue);
  return g_bounds && store().HasKey(key) ? Bounded(key, v) : v;
}

void SavedStateSystem::EndFrame() { CommitIfDirty(); }

void SavedStateSystem::OnPause(bool paused) {
  if (paused) CommitIfDirty();
}

void SavedStateSystem::OnQuit() { CommitIfDirty(); }

}  // namespace engine
