// Camera: how the scene is viewed. The client renders through Camera::main().
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/render/enabled_registry.h"

namespace engine {

class Camera : public Behaviour<Camera> {
 public:
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  float fieldOfView = 60.0f;      // vertical, degrees
  float aspect = 16.0f / 9.0f;    // width / height; the client keeps it at the screen's
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

  // The first shown, enabled camera tagged "MainCamera" in creation order, or nullptr (valid for the
  // current call only).
  static Camera* main();

  // Listed for the renderer while enabled and shown (enabled_registry.h).
  void OnEnable() override { EnabledRegistry<Camera>::Add(this); }
  void OnDisable() override { EnabledRegistry<Camera>::Remove(this); }
  ~Camera() override { EnabledRegistry<Camera>::Remove(this); }
};

}  // namespace engine
