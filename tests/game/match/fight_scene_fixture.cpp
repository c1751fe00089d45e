/*
 * Builds a fight scene in code and drives it frame by frame, so a test can play a match and read
 * what the screen shows. The constructor points the saved state at an in-memory store, adds the
 * engine's systems, makes the fighter templates and registers the scene; nothing of the scene
 * exists until Load. The hand-over keys must be written before Load, which StartFight takes care
 * of. The panel builders and the panel readers share one unwritten contract, the order in which
 * children are created, so a change on one side needs the matching change on the other.
 */
#include "tests/game/match/fight_scene_fixture.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/bot/ai.h"
#include "game/cameras/camera_follow.h"
#include "game/fighter/follow_player.h"
#include "game/fighter/player.h"
#include "game/fighter/scene_paths.h"
#include "game/rules/match_keys.h"

namespace fight_test {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Children are found by index as well as by name, and the index is the order of the Child calls
// under one parent. Inserting, removing or moving a call therefore shifts every later sibling.
GameObject* Child(const std::string& name, GameObject* parent) {
  return engine::CreateGameObject(name, parent->transform());
}

template <class T>
T* WithComponent(const std::string& name, GameObject* parent) {
  return Child(name, parent)->AddComponent<T>();
}

// Root, then "Model" (child 0) → "Body" with the animator → "Spine" → "Head", the camera target four
// first-children down; "BodyBox" with the four mirrored effects; the camera anchors.
GameObject* BuildFighterTemplate(int id) {
  // The id is both the template's place in the character list and the fighter's idSkill, since the
  // constructor pushes templates 0 to 11 in order.
  GameObject* root = engine::CreatePrefab("Fighter" + std::to_string(id));
  root->AddComponent<game::Player>()->idSkill = id;
  // Gravity is off so that physics does not pull the fighter down while a test runs frames.
  root->AddComponent<engine::Rigidbody>()->useGravity = false;
  root->AddComponent<game::AI>();
  // Model has to be the first child of the root, because the camera target is found by following
  // first children from there.
  GameObject* model = Child("Model", root);
  model->transform()->SetLocalEulerAngles({0.0f, kModelYaw, 0.0f});
  GameObject* body = Child("Body", model);
  body->AddComponent<engine::Animator>();
  Child("Head", Child("Spine", body));
  GameObject* box = Child("BodyBox", root);
  // The box is turned by 30 degrees and the model by 90, so a reading taken from the wrong one of
  // the two gives a different angle.
  box->transform()->SetLocalEulerAngles({0.0f, kBodyBoxYaw, 0.0f});
  box->tag = "BodyBox";
  // The scale is 2, 3, 4, different on each axis, so a flipped or swapped axis can be told from
  // the others.
  for (const char* fx : {"MagicFlashRight", "EnergyEffectRight", "LaserRight", "DustRight"})
    Child(fx, box)->transform()->SetLocalScale(kEffectScale);
  for (const char* anchor : {"PositionCameraNormal", "PositionCameraFar1", "PositionCameraFar2"})
    Child(anchor, root);
  return root;
}

// Children by the positions the fighters read (see Widget) and "Score" with two marks.
GameObject* BuildPanel(const std::string& name, GameObject* canvas) {
  // Info, HPBar, EnergyBar and Score become children 0 to 3 of the panel. The first three are read
  // by these positions, Score by its name.
  GameObject* panel = Child(name, canvas);
  GameObject* info = Child("Info", panel);
  WithComponent<engine::Image>("Portrait", Child("PortraitFrame", info));
  WithComponent<engine::Text>("Level", info);
  WithComponent<engine::Text>("Name", info);
  // Badge carries nothing, but it holds position 3 so that CP lands at position 4, where
  // PanelChild looks for it.
  Child("Badge", info);
  WithComponent<engine::Text>("CP", info);
  GameObject* hp = Child("HPBar", panel);
  hp->AddComponent<engine::Slider>();
  // Fill takes position 0, which puts SubHPBack at 1 and HPText at 2. The second bar is then
  // reached as 1, 1, 0 from the panel: HPBar, SubHPBack, SubHPBar.
  Child("Fill", hp);
  WithComponent<engine::Slider>("SubHPBar", Child("SubHPBack", hp));
  WithComponent<engine::Text>("HPText", hp);
  GameObject* energy = Child("EnergyBar", panel);
  energy->AddComponent<engine::Slider>();
  Child("Fill", energy);
  // Fill and Handle fill positions 0 and 1, so that EnergyText is child 2 of its bar.
  Child("Handle", energy);
  WithComponent<engine::Text>("EnergyText", energy);
  GameObject* score = Child("Score", panel);
  // Back comes before Mark in each slot, because MarkShown reads child 1 of the slot.
  for (const char* slot : {"Round1", "Round2"}) {
    GameObject* s = Child(slot, score);
    Child("Back", s);
    Child("Mark", s);
  }
  return panel;
}

// A label under its own banner object, hidden until the match shows it.
engine::Text* BuildBanner(const std::string& name, GameObject* canvas) {
  // The label itself stays active and only its parent is switched off, so a test that asks whether
  // a banner is up must look at the label's parent.
  GameObject* banner = Child(name, canvas);
  auto* label = WithComponent<engine::Text>("Label", banner);
  banner->SetActive(false);
  return label;
}

// A pressable widget in the lower half of the screen, one per column.
GameObject* BuildButton(const std::string& name, GameObject* canvas, int column) {
  GameObject* button = Child(name, canvas);
  auto* rect = button->AddComponent<engine::RectTransform>();
  // With anchors and pivot all at zero, the position below is the button's lower left corner
  // measured from that of the canvas. Column 0 covers x from 100 to 200 and column 1 from 250 to
  // 350, so neighbours keep a gap of 50 and a press can hit only one button.
  rect->anchorMin = rect->anchorMax = rect->pivot = engine::Vector2::zero();
  rect->anchoredPosition = {100.0f + 150.0f * static_cast<float>(column), 100.0f};
  rect->sizeDelta = {100.0f, 100.0f};
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::PointerEvents>();
  WithComponent<engine::Image>("Cooldown", button)->type = engine::ImageType::Filled;
  Child("Icon", button);
  Child("Ready", button);
  return button;
}

// Runs anew on each load of the scene and makes a fresh set of objects. The templates and the map
// material come from the fixture instead, so they are the same ones across loads.
void BuildScene(const std::vector<engine::Ref<GameObject>>& templates,
                const std::shared_ptr<engine::Material>& mapMaterial) {
  GameObject* canvas = engine::CreateGameObject("FightCanvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject* p1 = BuildPanel("Player1UI", canvas);
  GameObject* p2 = BuildPanel("Player2UI", canvas);
  engine::Text* status = BuildBanner("StatusBanner", canvas);
  engine::Text* roundLabel = BuildBanner("RoundBanner", canvas);
  engine::Text* endLabel = BuildBanner("EndBanner", canvas);
  // The order here must match buttonFields further down, since both lists are walked with the same
  // index.
  const char* buttonNames[] = {"Attack",  "Guard", "Charge", "Dash",     "Flash",
                               "PowerUp", "Fire",  "Skill",  "Ultimate", "Grab"};
  std::vector<GameObject*> buttons;
  for (int i = 0; i < 10; ++i) buttons.push_back(BuildButton(buttonNames[i], canvas, i));
  auto* joystick = WithComponent<engine::Joystick>("Joystick", canvas);
  auto* fade = WithComponent<engine::Image>("Transtation", canvas);
  fade->color = engine::Color::black();

  GameObject* mainCanvas = engine::CreateGameObject("MainCanvas");
  mainCanvas->AddComponent<engine::Canvas>();
  // Without a rectangle the label would cover the screen; labels do not catch touches.
  WithComponent<engine::Text>("ModeGame", Child("Button_Pause", mainCanvas))->raycastTarget = false;
  Child("Popup_Setting", mainCanvas)->SetActive(false);

  GameObject* cameraObject = engine::CreateGameObject("FightCamera");
  cameraObject->AddComponent<engine::Camera>()->orthographic = true;
  auto* cameraFollow = cameraObject->AddComponent<game::CameraFollow>();
  auto* follow1 = engine::CreateGameObject("FollowPlayer1")->AddComponent<game::FollowPlayer>();
  auto* follow2 = engine::CreateGameObject("FollowPlayer2")->AddComponent<game::FollowPlayer>();

  // The two spawn points lie 40 apart along z at the same height, which leaves the fighters facing
  // each other along that axis. The scale of 1.5 differs from the default of 1, so a spawn that
  // ignores it can be noticed.
  GameObject* spawn1 = engine::CreateGameObject("PositionPlayer1");
  spawn1->transform()->SetPosition({0.0f, 10.0f, -20.0f});
  spawn1->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  GameObject* spawn2 = engine::CreateGameObject("PositionPlayer2");
  spawn2->transform()->SetPosition({0.0f, 10.0f, 20.0f});
  spawn2->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});

  GameObject* map = engine::CreateGameObject("Map");
  for (const char* side : {"Top", "Left", "Right"}) Child(side, map);
  std::vector<engine::Ref<Transform>> markers;
  // The markers stand 100 apart along z, from 0 to 600, so a position tells which marker was used:
  // z of 300 is marker 3.
  for (int i = 0; i < 7; ++i) {
    GameObject* m = engine::CreateGameObject("MapMarker" + std::to_string(i));
    m->transform()->SetPosition({0.0f, -5.0f, 100.0f * static_cast<float>(i)});
    markers.push_back(m->transform());
  }

  auto* gm = engine::CreateGameObject("GameManager")->AddComponent<game::GameManager>();
  gm->cameraFollow = cameraFollow;
  gm->mainCanvas = mainCanvas;
  gm->positionPlayer1 = spawn1->transform();
  gm->positionPlayer2 = spawn2->transform();
  gm->followPlayer1 = follow1;
  gm->followPlayer2 = follow2;
  gm->moveJoystick = joystick;
  engine::Ref<GameObject> game::GameManager::*const buttonFields[] = {
      &game::GameManager::attackButton, &game::GameManager::guardButton, &game::GameManager::chargeButton,
      &game::GameManager::dashButton,   &game::GameManager::flashButton, &game::GameManager::powerUpButton,
      &game::GameManager::fireButton,   &game::GameManager::skillButton, &game::GameManager::ultimateButton,
      &game::GameManager::grabButton};
  // Pairs name and field by index; for example index 3 stores the Dash button in dashButton. A
  // button added to one list needs the same place in the other, and both loop bounds raised.
  for (int i = 0; i < 10; ++i) gm->*buttonFields[i] = buttons[static_cast<size_t>(i)];
  gm->player1UI = p1;
  gm->player2UI = p2;
  gm->listCharacter = templates;
  // Sprite names carry the character's index, so character 5 is expected to show Avatar5.
  for (int i = 0; i < 12; ++i) gm->listAvatar.push_back("Avatar" + std::to_string(i));
  gm->listPositionMap = markers;
  gm->mapTransform = map->transform();
  gm->mapGameplay = map;
  gm->mapMaterial = mapMaterial;
  gm->mapDefaultColor = kMapDefaultColor;
  gm->statusNetworkText = status;
  gm->timeSearchingText = roundLabel;
  gm->statusEndGameText = endLabel;
  gm->bgTranstation = fade;
}

}  // namespace

FightTest::FightTest(uint64_t seed) {
  // Seeding comes first, so that whatever draws random numbers during the rest of the set-up gets
  // the same sequence on each run with the same seed.
  engine::Random::InitState(seed);
  // This has to precede the Database below, whose first run fills in saved values. The store is
  // held in memory, so each test starts from an empty save.
  engine::SavedState::Use(store.get());
  engine.AddSystem<engine::InputSystem>();
  engine.AddSystem<engine::UISystem>();
  engine.AddSystem<engine::PhysicsWorld>();
  engine.AddSystem<engine::AnimatorSystem>();
  engine.AddSystem<engine::AudioSystem>();
  engine.AddSystem<engine::SavedStateSystem>();
  for (int i = 0; i < 12; ++i) templates.push_back(BuildFighterTemplate(i));
  // The builder runs at load time and reads the templates through this fixture, so the list must
  // be filled before Load and the fixture must still be alive then.
  engine::SceneManager::Register("GameplayOffline", [this] { BuildScene(templates, mapMaterial); });
  // The menu's Database outlives the scenes; its first run generates every character and ladder.
  engine::CreateGameObject("Database")->AddComponent<game::Database>();
}

// The store is a member and is destroyed only after this body, so the global saved state lets go
// of it while it still exists.
FightTest::~FightTest() { engine::SavedState::Use(nullptr); }

game::Player& FightTest::user() { return *gm().player1; }
game::Player& FightTest::opponent() { return *gm().player2; }

void FightTest::WriteHandOver(const HandOver& h) {
  namespace keys = game::match_keys;
  engine::SavedState::SetString(keys::kTypeOffline, h.mode);
  engine::SavedState::SetInt(keys::kIDMainPlayer, h.character);
  engine::SavedState::SetInt(keys::kCurrentIDCampaign, h.campaignStage);
  engine::SavedState::SetInt(keys::kCurrentIDTournament, h.tournamentStage);
  engine::SavedState::SetInt(keys::kCurrentIDChallenge, h.challengeStage);
  engine::SavedState::SetInt(keys::kScorePlayer1, h.score1);
  engine::SavedState::SetInt(keys::kScorePlayer2, h.score2);
  engine::SavedState::SetInt(keys::kIDMap, h.map);
}

void FightTest::Load() { engine.LoadSceneNow("GameplayOffline"); }

void FightTest::StartFight(const HandOver& h) {
  WriteHandOver(h);
  Load();
  Frames(1);
}

void FightTest::Frames(int count) { engine.RunFrames(count); }

// Rounds up, so a time that is not a whole number of frames runs slightly long rather than
// stopping short of the moment the test waits for.
void FightTest::Seconds(float seconds) {
  Frames(static_cast<int>(std::ceil(seconds / engine::Engine::kHeadlessFrame)));
}

// Any side other than 0 means the second player. The result is null when the manager has no panel
// there.
Transform* FightTest::Panel(int side) {
  const engine::Ref<GameObject>& panel = side == 0 ? gm().player1UI : gm().player2UI;
  return panel ? panel->transform() : nullptr;
}

// Each path lists child indexes from the panel down and mirrors the creation order in BuildPanel.
// Level is 0, 1: Info is the panel's child 0, and Level follows PortraitFrame inside it.
Transform* FightTest::PanelChild(int side, Widget w) {
  Transform* p = Panel(side);
  switch (w) {
    case Widget::Level:
      return game::ChildAt(p, {0, 1});
    case Widget::Name:
      return game::ChildAt(p, {0, 2});
    case Widget::CP:
      return game::ChildAt(p, {0, 4});
    case Widget::Portrait:
      return game::ChildAt(p, {0, 0, 0});
    case Widget::HPBar:
      return game::ChildAt(p, {1});
    case Widget::SubHPBar:
      return game::ChildAt(p, {1, 1, 0});
    case Widget::HPText:
      return game::ChildAt(p, {1, 2});
    case Widget::EnergyBar:
      return game::ChildAt(p, {2});
    case Widget::EnergyText:
      return game::ChildAt(p, {2, 2});
  }
  return nullptr;
}

// A missing widget or one without a text component gives a visible placeholder, so a comparison
// fails with a readable message instead of crashing.
std::string FightTest::PanelText(int side, Widget w) {
  auto* label = PanelWidget<engine::Text>(side, w);
  return label ? label->text : "<missing>";
}

// Marks count from 1 while children count from 0, so mark 2 is read at 1, 1: slot Round2, then its
// Mark. An absent mark reads as not shown, but the panel and its Score must exist.
bool FightTest::MarkShown(int side, int mark) {
  Transform* t = game::ChildAt(Panel(side)->Find("Score"), {mark - 1, 1});
  return t && t->gameObject()->activeSelf();
}

}  // namespace fight_test
