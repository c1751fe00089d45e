/*
 * Serves reads and writes of saved values from a map and sends only the changed entries to the
 * writer when Commit runs. Setters go through Put, which queues each changed entry once; getters
 * go through Find and see a new value at once, committed or not. An entry's dirty flag and its
 * place in the queue change together, so a failed commit leaves both for the next try. Without a
 * writer the same path runs, but nothing reaches a file.
 */
#include "engine/store/map_save_store.h"

#include "engine/core/log.h"

namespace engine {

MapSaveStore::MapSaveStore(savefile::Rows rows, std::unique_ptr<savefile::Writer> writer, std::string where,
                           std::string notice)
    : writer_(std::move(writer)), where_(std::move(where)), notice_(std::move(notice)) {
  entries_.reserve(rows.size());
  for (auto& [key, value] : rows) {
    Entry& e = entries_[key];
    e.value = std::move(value);
    e.stored = true;  // read from the file
  }
}

// Last chance to write queued changes; if this commit fails, they are lost with the map.
MapSaveStore::~MapSaveStore() { Commit(); }

// A key held under another type counts as absent: after SetInt("a", 3), GetFloat("a", 1.5f)
// returns 1.5f, though HasKey("a") is true.
const SavedValue* MapSaveStore::Find(const std::string& key, SavedType type) const {
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.value.type != type) return nullptr;
  return &it->second.value;
}

int MapSaveStore::GetInt(const std::string& key, int defaultValue) const {
  const SavedValue* v = Find(key, SavedType::Int);
  return v ? v->i : defaultValue;
}

float MapSaveStore::GetFloat(const std::string& key, float defaultValue) const {
  const SavedValue* v = Find(key, SavedType::Float);
  return v ? v->f : defaultValue;
}

std::string MapSaveStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const SavedValue* v = Find(key, SavedType::String);
  return v ? v->s : defaultValue;
}

void MapSaveStore::SetInt(const std::string& key, int value) { Put(key, SavedValue::Int(value)); }
void MapSaveStore::SetFloat(const std::string& key, float value) { Put(key, SavedValue::Float(value)); }
void MapSaveStore::SetString(const std::string& key, const std::string& value) {
  Put(key, SavedValue::String(value));
}

bool MapSaveStore::HasKey(const std::string& key) const { return entries_.count(key) != 0; }

void MapSaveStore::Put(const std::string& key, SavedValue value) {
  auto [it, added] = entries_.try_emplace(key);
  Entry& e = it->second;
  if (!added) {
    // Games write the same value every frame; that must not cost a commit.
    if (e.value.SameAs(value)) return;
    if (e.value.type != value.type && !e.typeChangeLogged) {
      Log::Warning("saved state: key '", key, "' held a ", SavedTypeName(e.value.type), ", now a ",
                   SavedTypeName(value.type), "; the old value is replaced");
      e.typeChangeLogged = true;
    }
  }
  e.value = std::move(value);
  // Three different values set between commits queue the key once, and the commit writes the last,
  // because the queue points at the entry itself.
  if (!e.dirty) {
    e.dirty = true;
    dirty_.push_back(&*it);
  }
}

std::string MapSaveStore::notice() const {
  // A store meant to live in memory (tests, a throwaway match) has nothing to tell.
  if (!where_.empty() && !saving()) return "Progress is not being saved.";
  return notice_;
}

void MapSaveStore::Checkpoint() {
  Commit();
  // Backups are copied from the database, so a failed commit stops here; passing this test also
  // means writer_ is not null.
  if (!saving()) return;
  std::string error;
  if (!savefile::RefreshBackups(writer_->db(), where_, &error))
    Log::Warning("saved state: could not refresh the backup ", where_, ".bak (", error, ")");
}

void MapSaveStore::Commit() {
  if (dirty_.empty()) return;
  if (writer_) {
    rows_.clear();
    for (const Entries::value_type* row : dirty_)
      rows_.push_back({&row->first, &row->second.value, row->second.stored});
    std::string error;
    if (!writer_->Write(rows_, &error)) {
      // The keys stay dirty: the next frame's commit tries them again.
      if (!commitFailing_)
        Log::Error("saved state: could not commit ", rows_.size(), " keys to ", where_, " (", error,
                   "); progress is not being saved, retrying at the next commit");
      commitFailing_ = true;
      return;
    }
    commitFailing_ = false;
  }
  for (Entries::value_type* row : dirty_) {
    row->second.dirty = false;
    // From now on the writer may update this key's row instead of inserting it.
    row->second.stored = true;
  }
  dirty_.clear();
}

}  // namespace engine
