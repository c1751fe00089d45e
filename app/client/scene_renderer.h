// Draws the scene's primitives lit by one directional light (from the camera's upper left), a sky and
// ground ambient and each material's emission: opaque shapes first, then translucent ones back to
// front without depth writes. Mirrored matrices flip the front-face winding.
#pragma once

#include <vector>

#include "app/client/gl_program.h"
#include "app/client/mesh_library.h"
#include "app/client/scene_view.h"

namespace client {

class SceneRenderer {
 public:
  bool Init();
  void Draw(const std::vector<DrawItem>& items, const CameraView& view);

 private:
  GlProgram program_;
  MeshLibrary meshes_;
  GLint model_ = -1, normal_ = -1, color_ = -1, emission_ = -1;
  std::vector<const DrawItem*> opaque_, translucent_;
};

}  // namespace client
