// What Escape and a pad's Start do on the desktop: in a fight they open and close the pause panel and
// never quit; on a top screen Escape asks whether to quit, and only the player's explicit yes quits.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "app/client/quit_question.h"
#include "content/scenes.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/runtime/standard_systems.h"
#include "engine/store/saved_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/match/game_manager.h"
#include "platform/sdl/input_backend.h"
#include "tests/app/sdl_events.h"

namespace {

using engine::GameObject;
using platform::InputBackend;
using platform::WindowAction;
using namespace sdl_events;

class EscapeKeysTest : public ::testing::Test {
 protected:
  EscapeKeysTest() {
    engine::SavedState::Use(store.get());
    engine::AddStandardSystems(engine);
    backend.SetWindowGeometry(1920, 1080, 1920, 1080);
  }
  ~EscapeKeysTest() override {
    engine::SavedState::Use(nullptr);
    engine::Time::SetTimeScale(1.0f);
  }

  // Every event goes through the client's input backend, as the window's would.
  WindowAction Send(const SDL_Event& e) { return backend.Handle(e); }
  void Frame() { engine.RunFrames(1); }
  void PressEscape() {
    EXPECT_EQ(Send(Key(SDL_SCANCODE_ESCAPE, true)), WindowAction::Escape);
    Frame();
    Send(Key(SDL_SCANCODE_ESCAPE, false));
    Frame();
  }

  // A finger on the widget and off again.
  void Tap(GameObject* go) {
    const auto* rect = go->GetComponent<engine::RectTransform>();
    const engine::Vector2 at = rect->canvas()->CanvasToScreen(rect->canvasRect().center());
    ASSERT_EQ(engine.GetSystem<engine::UISystem>()->Raycast(at).target.get(), go)
        << go->name << " is covered";
    engine::Input::QueuePointer({engine::PointerKind::Down, 1, at});
    Frame();
    engine::Input::QueuePointer({engine::PointerKind::Up, 1, at});
    Frame();
  }

  std::unique_ptr<engine::SaveStore> store = engine::SaveStore::OpenInMemory();
  engine::Engine engine;
  InputBackend backend;
};

TEST_F(EscapeKeysTest, InAFightEscapeAndStartOpenAndCloseThePausePanel) {
  ASSERT_FALSE(content::RegisterScenes().has_value());
  engine::SavedState::SetString("TypeOffline", "Campaign");
  engine.LoadSceneNow(content::kGameplayOffline);
  Frame();
  game::GameManager* gm = game::GameManager::Instance;
  ASSERT_NE(gm, nullptr);
  GameObject* popup = gm->mainCanvas->transform()->Find("Popup_Setting")->gameObject();

  PressEscape();
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  PressEscape();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

  ASSERT_EQ(backend.AttachPad(5, nullptr), 0);
  for (bool opens : {true, false}) {
    EXPECT_EQ(Send(PadButton(5, SDL_CONTROLLER_BUTTON_START, true)), WindowAction::None);
    Frame();
    Send(PadButton(5, SDL_CONTROLLER_BUTTON_START, false));
    Frame();
    EXPECT_EQ(popup->activeSelf(), opens);
  }
  EXPECT_FALSE(engine.quitRequested());
}

TEST_F(EscapeKeysTest, TheQuitQuestionQuitsOnlyOnAnExplicitYes) {
  client::QuitQuestion question(engine);
  question.Toggle();
  Frame();
  ASSERT_TRUE(question.showing());
  const engine::Vector2 corner{5.0f, 5.0f};
  const engine::UISystem::Hit hit = engine.GetSystem<engine::UISystem>()->Raycast(corner);
  ASSERT_TRUE(hit.graphic);
  EXPECT_EQ(hit.graphic->gameObject()->name, "Backdrop") << "the question covers the screen";

  // No, and Escape again: both take the question back and the game goes on.
  Tap(question.overlay()->transform()->Find("Window/Button_Stay")->gameObject());
  EXPECT_FALSE(question.showing());
  question.Toggle();
  question.Toggle();
  EXPECT_FALSE(question.showing());
  Frame();
  EXPECT_FALSE(engine.quitRequested());

  // Yes: the game quits.
  question.Toggle();
  Frame();
  Tap(question.overlay()->transform()->Find("Window/Button_Quit")->gameObject());
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
