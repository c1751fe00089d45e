// Shared by the UI tests: an engine with input and UI, a canvas, and widgets placed by their rectangle.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

class UITest : public ::testing::Test {
 protected:
  UITest() {
    engine.AddSystem<InputSystem>();
    ui = &engine.AddSystem<UISystem>();
    canvas = CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
  }

  // A widget with an Image, laid out at `r` (x, y from the parent's bottom-left corner, canvas units).
  static GameObject* Widget(const std::string& name, GameObject* parent, Rect r) {
    GameObject* go = CreateGameObject(name, parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = Vector2::zero();
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    go->AddComponent<Image>();
    return go;
  }

  void Frame() { engine.Frame(Engine::kHeadlessFrame); }
  // Each queues one pointer event and runs a frame (screen pixels; 1920x1080 unless a test changes it).
  void Down(Vector2 at, int id = 0) { Send(PointerKind::Down, at, id); }
  void Move(Vector2 at, int id = 0) { Send(PointerKind::Move, at, id); }
  void Up(Vector2 at, int id = 0) { Send(PointerKind::Up, at, id); }
  void Tap(Vector2 at, int id = 0) {
    Input::QueuePointer({PointerKind::Down, id, at});
    Input::QueuePointer({PointerKind::Up, id, at});
    Frame();
  }

  Engine engine;
  UISystem* ui = nullptr;
  GameObject* canvas = nullptr;

 private:
  void Send(PointerKind kind, Vector2 at, int id) {
    Input::QueuePointer({kind, id, at});
    Frame();
  }
};

}  // namespace engine::testing
