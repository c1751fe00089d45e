// The SaveStore every Open returns (internal to engine/store): the in-memory map that reads and writes
// hit, the keys changed since the last commit, and the writer that commits them (none: memory only).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/store/save_file.h"
#include "engine/store/saved_state.h"
#include "engine/store/saved_value.h"

namespace engine {

class MapSaveStore final : public SaveStore {
 public:
  // `where` is the save's path ("" for a store meant to live in memory); `notice` what the player is told
  // about how it opened.
  MapSaveStore(savefile::Rows rows, std::unique_ptr<savefile::Writer> writer, std::string where,
               std::string notice = "");
  ~MapSaveStore() override;

  int GetInt(const std::string& key, int defaultValue) const override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;

  void Commit() override;
  bool dirty() const override { return !dirty_.empty(); }
  bool saving() const override { return writer_ && !commitFailing_; }
  std::string notice() const override;
  void Checkpoint() override;

 private:
  struct Entry {
    SavedValue value;
    bool dirty = false;
    bool stored = false;  // the file holds a row for the key
    bool typeChangeLogged = false;
  };
  const SavedValue* Find(const std::string& key, SavedType type) const;
  void Put(const std::string& key, SavedValue value);

  using Entries = std::unordered_map<std::string, Entry>;
  Entries entries_;
  // The keys written since the last commit, in the order first written. Keys are never removed and a
  // map's elements stay where they are, so a commit reaches each row without a look-up or a key copy.
  std::vector<Entries::value_type*> dirty_;
  std::vector<savefile::RowRef> rows_;  // kept between commits: no allocation per frame
  std::unique_ptr<savefile::Writer> writer_;
  std::string where_;
  std::string notice_;
  bool commitFailing_ = false;  // the failure is logged once, until a commit succeeds again
};

}  // namespace engine
