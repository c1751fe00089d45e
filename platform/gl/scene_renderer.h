// Draws the scene's primitives lit by one directional light (from the camera's upper left), a sky and
// ground ambient and each material's emission: opaque shapes first, then translucent ones back to
// front without depth writes. Mirrored matrices flip the front-face winding. Shapes go to the GPU as
// instances, one draw per run of the same primitive and winding: a software renderer pays per draw.
#pragma once

#include <vector>

#include "platform/gl/gl_program.h"
#include "platform/gl/mesh_library.h"
#include "platform/view/scene_view.h"

namespace platform {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Init();
  void Draw(const std::vector<DrawItem>& items, const CameraView& view);

 private:
  struct Instance {
    float model[16];
    float normal[9];
    float color[4];
    float emission[3];
    float patternPlacement[4];  // offset x, y, scale x, y
    float pattern;
  };
  // Draws `items` (already in drawing order) in runs of one shape and winding.
  void DrawRuns(const std::vector<const DrawItem*>& items, size_t firstInstance);

  GlProgram program_;
  MeshLibrary meshes_;
  GLuint instances_ = 0;
  std::vector<const DrawItem*> opaque_, translucent_;
  std::vector<Instance> records_;
};

}  // namespace platform
