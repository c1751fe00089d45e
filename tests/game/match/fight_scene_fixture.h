// A small offline fight scene for the fighter and match tests: twelve fighter templates with the named
// children the start-up reads, a canvas with both panels, banners and the ten buttons, markers, camera
// and followers, and a GameManager with its fields set, registered as "GameplayOffline".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/store/saved_state.h"
#include "game/match/game_manager.h"
#include "game/progression/database.h"

namespace game {
class Player;
}  // namespace game

namespace fight_test {

// What the menu hands over to a fight scene.
struct HandOver {
  std::string mode = "Campaign";
  int character = 0;
  int campaignStage = 0;
  int tournamentStage = 0;
  int challengeStage = 0;
  int score1 = 0;
  int score2 = 0;
  int map = 0;
};

// The panel widgets, each at the child position the fighters reach it by.
enum class Widget { Level, Name, CP, Portrait, HPBar, SubHPBar, HPText, EnergyBar, EnergyText };

inline const engine::Color kMapDefaultColor{0.2f, 0.4f, 0.6f, 1.0f};
inline const engine::Vector3 kEffectScale{2.0f, 3.0f, 4.0f};
constexpr float kModelYaw = 90.0f;
constexpr float kBodyBoxYaw = 30.0f;

class FightTest : public ::testing::Test {
 protected:
  explicit FightTest(uint64_t seed = 7);
  ~FightTest() override;

  // Writes the hand-over keys; call before Load.
  void WriteHandOver(const HandOver& h);
  // Loads "GameplayOffline" now: the match set-up runs, the fighters have not started yet.
  void Load();
  // HandOver, Load and one frame, so both fighters have started.
  void StartFight(const HandOver& h);
  void Frames(int count);
  // Whole frames covering `seconds` of unscaled time.
  void Seconds(float seconds);

  game::Database& db() { return *game::Database::Instance; }
  game::GameManager& gm() { return *game::GameManager::Instance; }
  game::Player& user();
  game::Player& opponent();
  // side 0 is player1UI, 1 is player2UI.
  engine::Transform* Panel(int side);
  engine::Transform* PanelChild(int side, Widget w);
  template <class T>
  T* PanelWidget(int side, Widget w) {
    engine::Transform* t = PanelChild(side, w);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  // The label's text, or "<missing>".
  std::string PanelText(int side, Widget w);
  // Round mark 1 or 2 of a side.
  bool MarkShown(int side, int mark);

  std::unique_ptr<engine::SaveStore> store = engine::SaveStore::OpenInMemory();
  engine::Engine engine;
  std::vector<engine::Ref<engine::GameObject>> templates;
  std::shared_ptr<engine::Material> mapMaterial = std::make_shared<engine::Material>("Map");
};

}  // namespace fight_test
