// Helpers for the progression tests: a store that remembers every key written, and a fixture that runs an
// engine over it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/store/saved_state.h"
#include "game/progression/database.h"

namespace progression_test {

// An in-memory store that also keeps, sorted, every key written with its type and value (the store
// itself cannot list its keys), and counts commits.
class RecordingStore final : public engine::SaveStore {
 public:
  using Dump = std::map<std::string, std::pair<char, std::string>>;  // key -> ('i'|'f'|'s', value)

  int GetInt(const std::string& key, int d) const override { return inner_->GetInt(key, d); }
  float GetFloat(const std::string& key, float d) const override { return inner_->GetFloat(key, d); }
  std::string GetString(const std::string& key, const std::string& d) const override {
    return inner_->GetString(key, d);
  }
  void SetInt(const std::string& key, int v) override {
    Record(key, 'i', std::to_string(v));
    inner_->SetInt(key, v);
  }
  void SetFloat(const std::string& key, float v) override {
    Record(key, 'f', std::to_string(v));
    inner_->SetFloat(key, v);
  }
  void SetString(const std::string& key, const std::string& v) override {
    Record(key, 's', v);
    inner_->SetString(key, v);
  }
  bool HasKey(const std::string& key) const override { return inner_->HasKey(key); }
  void Commit() override {
    if (inner_->dirty()) ++commits;
    inner_->Commit();
  }
  bool dirty() const override { return inner_->dirty(); }

  const Dump& dump() const { return dump_; }
  bool Written(const std::string& key) const { return dump_.count(key) != 0; }

  int commits = 0;
  // Keys written with more than one type over the store's life.
  int typeChanges = 0;

 private:
  void Record(const std::string& key, char type, std::string value) {
    auto it = dump_.find(key);
    if (it != dump_.end() && it->second.first != type) ++typeChanges;
    dump_[key] = {type, std::move(value)};
  }
  std::unique_ptr<engine::SaveStore> inner_ = engine::SaveStore::OpenInMemory();
  Dump dump_;
};

// A running engine that commits the recording store at every frame end, with a seeded random source.
class EngineFixture {
 public:
  explicit EngineFixture(uint64_t seed = 1) {
    engine::Random::InitState(seed);
    engine::SavedState::Use(&store);
    engine.AddSystem<engine::SavedStateSystem>();
  }
  ~EngineFixture() { engine::SavedState::Use(nullptr); }
  EngineFixture(const EngineFixture&) = delete;
  EngineFixture& operator=(const EngineFixture&) = delete;

  // A scene object holding a Database; it wakes (and may generate) before this returns.
  game::Database* SpawnDatabase(const std::string& name = "Database") {
    return engine::CreateGameObject(name)->AddComponent<game::Database>();
  }

  RecordingStore store;
  engine::Engine engine;
};

// Points the saved state at a fresh recording store for one test, without an engine: for the store
// operations, which need no scene.
class StoreScope {
 public:
  explicit StoreScope(uint64_t seed = 1) {
    engine::Random::InitState(seed);
    engine::SavedState::Use(&store);
  }
  ~StoreScope() { engine::SavedState::Use(nullptr); }
  StoreScope(const StoreScope&) = delete;
  StoreScope& operator=(const StoreScope&) = delete;

  RecordingStore store;
};

}  // namespace progression_test
