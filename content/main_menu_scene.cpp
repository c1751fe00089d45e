/*
 * Lays out the menu's canvas and puts on its root a component that runs it. The builder creates
 * the changing labels empty and hands them to the component's fields; when the component starts,
 * it fills them from the saved state and the progression store. The fight button calls back into
 * the same component, which fades to the fight scene. Saved state is the only thing passed on to
 * that scene here: the cleared scores and the chosen arena.
 */
#include "content/main_menu_scene.h"

#include <string>

#include "content/fighter_palette.h"
#include "content/kept_services.h"
#include "content/scenes.h"
#include "content/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/store/saved_state.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/match/scene_transitions.h"
#include "game/menus/sound_manager.h"
#include "game/progression/database.h"
#include "game/rules/match_keys.h"

namespace content {

namespace {

using engine::Color;
using engine::SavedState;
using engine::Transform;
namespace keys = game::match_keys;

// Saved arena indices run from 0 to 6; Start wraps at this count.
constexpr int kArenas = 7;
constexpr float kFadeSeconds = 2.0f;

// BuildMainMenu sets the fields only after adding this component, so they may be used from Start
// on, not while it is being added.
class QuickMenu : public engine::Behaviour<QuickMenu> {
 public:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Slider> expBar;
  engine::Ref<engine::Text> expText;
  engine::Ref<engine::Text> upgradeText;
  engine::Ref<engine::Text> fightText;
  engine::Ref<engine::Image> bgTranstation;

  void Start() override {
    SavedState::SetInt(keys::kScorePlayer1, 0);
    SavedState::SetInt(keys::kScorePlayer2, 0);
    engine::Time::SetTargetFrameRate(60);
    engine::Time::SetTimeScale(1.0f);
    // Moves on at every start of the menu, whether or not a fight follows: a saved 2 becomes 3,
    // while 6 gives 7 and wraps to 0.
    const int map = SavedState::GetInt(keys::kIDMap) + 1;
    SavedState::SetInt(keys::kIDMap, map >= kArenas ? 0 : map);
    ShowCharacter();
    StartSequence(game::FadeIn(bgTranstation, kFadeSeconds));
  }

  // The fade lasts two seconds and the button stays in place meanwhile, so the flag drops further
  // presses. It is never cleared: the next menu scene builds a new component.
  void ButtonEnterGameplay() {
    if (entering) return;
    entering = true;
    if (game::SoundManager::Instance) game::SoundManager::Instance->PlayClickRight();
    StartSequence(game::FadeOut(bgTranstation, kFadeSeconds, kGameplayOffline));
  }

 private:
  // Runs once, from Start, so later changes in the store don't reach the widgets. Without a store
  // the labels stay empty.
  void ShowCharacter() {
    game::Database* db = game::Database::Instance;
    if (!db) return;
    const int id = SavedState::GetInt(keys::kIDMainPlayer);
    const int level = db->ReturnLevelCharacter(id);
    const int exp = db->ReturnExpCharacter(id);
    const int need = db->ReturnExpToNextLevel(level);
    if (nameText) nameText->text = FighterName(id);
    if (levelText) levelText->text = "LV." + std::to_string(level);
    // Divided as floats, since whole numbers would give 0 until the level is complete: 30 of 120
    // fills 0.25 of the bar.
    if (expBar) expBar->SetValue(static_cast<float>(exp) / static_cast<float>(need));
    if (expText) expText->text = std::to_string(exp) + "/" + std::to_string(need);
    if (upgradeText) upgradeText->text = "UPGRADE " + std::to_string(SavedState::GetInt("Upgrade"));
    if (fightText) fightText->text = FightName();
  }

  // Stages are stored from 0 and shown from 1: "Campaign" with a stored 4 reads "Campaign stage
  // 5". A mode without a stage key is shown by its bare name.
  static std::string FightName() {
    const std::string mode = SavedState::GetString(keys::kTypeOffline);
    const char* stageKey = mode == "Campaign"     ? keys::kCurrentIDCampaign
                           : mode == "Tournament" ? keys::kCurrentIDTournament
                           : mode == "Challenge"  ? keys::kCurrentIDChallenge
                                                  : nullptr;
    if (!stageKey) return mode;
    return mode + " stage " + std::to_string(SavedState::GetInt(stageKey) + 1);
  }

  bool entering = false;
};

}  // namespace

void BuildMainMenu() {
  BuildKeptServices();
  engine::GameObject* root = engine::CreateGameObject("MenuCanvas");
  root->AddComponent<engine::Canvas>()->matchWidthOrHeight = 1.0f;
  Transform* t = root->transform();
  auto* menu = root->AddComponent<QuickMenu>();

  // Covers the whole screen, so it must not catch presses.
  Panel("Background", t, Fill(), Color(0.07f, 0.08f, 0.13f, 1.0f))->raycastTarget = false;
  const engine::Vector2 centre{0.5f, 0.5f};
  Label("Title", t, At(centre, {0, 380}, {1400, 160}), "QUILLFEN", 130);
  engine::Image* card =
      Panel("Character", t, At(centre, {0, 40}, {900, 420}), Color(0.12f, 0.13f, 0.2f, 0.95f));
  Transform* c = card->gameObject()->transform();
  menu->nameText = Label("Name", c, At({0.5f, 1}, {0, -60}, {800, 70}), "", 56);
  menu->levelText = Label("Level", c, At({0.5f, 1}, {0, -140}, {800, 70}), "", 52);
  menu->expBar = Bar("Exp", c, At({0.5f, 1}, {0, -230}, {760, 50}), Color::FromBytes(90, 200, 255));
  menu->expText = Label("ExpText", menu->expBar->gameObject()->transform(), Fill(), "", 30);
  menu->upgradeText = Label("Upgrade", c, At({0.5f, 0}, {0, 70}, {800, 60}), "", 40);
  menu->fightText = Label("Fight", t, At(centre, {0, -240}, {1000, 70}), "", 44);

  engine::Image* fight =
      Panel("Button_Fight", t, At(centre, {0, -360}, {520, 130}), Color::FromBytes(220, 60, 50), kWideButton);
  // The listener holds a Ref and tests it, so a press does nothing once the menu is gone.
  engine::Ref<QuickMenu> self = menu;
  fight->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([self] {
    if (self) self->ButtonEnterGameplay();
  });
  Label("Text", fight->gameObject()->transform(), Fill(), "FIGHT", 56);

  engine::Image* fade = Panel("BgTranstation", t, Fill(), Color::black());
  fade->SetEnabled(false);
  menu->bgTranstation = fade;
}

}  // namespace content
