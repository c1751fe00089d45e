/*
 * Sends every static call to one process-wide store pointer, and commits that store at its
 * lifecycle hooks only when it is dirty.
 */
#include "engine/store/saved_state.h"

namespace engine {

namespace {
SaveStore* g_inUse = nullptr;

// Built on first use and kept until exit, so its values survive switching stores.
SaveStore& MemoryStore() {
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

void SavedStateSystem::EndFrame() { CommitIfDirty(); }

void SavedStateSystem::OnPause(bool paused) {
  if (paused) CommitIfDirty();
}

void SavedStateSystem::OnQuit() { CommitIfDirty(); }

}  // namespace engine
