/*
 * Sorts a frame's items into an opaque and a translucent list and draws both with one shader
 * program. Init builds the program and looks up the per-item uniforms, and must succeed before
 * Draw. Draw fills the lists with pointers into the caller's vector, sets the per-frame uniforms,
 * then runs one lambda over each list.
 */
#include "app/client/scene_renderer.h"

#include <algorithm>

#include "app/client/color_space.h"
#include "app/client/shaders.h"

namespace client {

bool SceneRenderer::Init() {
  if (!program_.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment)) return false;
  meshes_.Init();
  model_ = program_.Uniform("uModel");
  normal_ = program_.Uniform("uNormalMatrix");
  color_ = program_.Uniform("uColor");
  emission_ = program_.Uniform("uEmission");
  return true;
}

void SceneRenderer::Draw(const std::vector<DrawItem>& items, const CameraView& view) {
  opaque_.clear();
  translucent_.clear();
  for (const DrawItem& item : items) {
    // Fully transparent items are dropped before sorting, so their emission is not drawn either.
    if (item.color.a <= 0.0f) continue;
    (item.color.a >= 0.999f ? opaque_ : translucent_).push_back(&item);
  }
  // Fewer vertex array switches.
  std::stable_sort(opaque_.begin(), opaque_.end(),
                   [](const DrawItem* a, const DrawItem* b) { return a->shape < b->shape; });
  // Distance along the viewing direction, taken at the model's origin: items at depths 3 and 8
  // draw as 8, then 3.
  auto depth = [&](const DrawItem* d) {
    return engine::Vector3::Dot(d->model.TransformPoint({}) - view.position, view.forward);
  };
  std::stable_sort(translucent_.begin(), translucent_.end(),
                   [&](const DrawItem* a, const DrawItem* b) { return depth(a) > depth(b); });

  program_.Use();
  program_.Set("uViewProjection", view.viewProjection);
  // Built from the view's own axes, so the light turns with the camera.
  const engine::Vector3 towardsLight =
      (view.forward * -0.55f + view.up * 0.7f - view.right * 0.35f).normalized();
  program_.Set("uLightDirection", towardsLight);
  program_.Set("uLightColor", engine::Vector3{0.85f, 0.82f, 0.76f});
  program_.Set("uAmbientSky", engine::Vector3{0.36f, 0.38f, 0.45f});
  program_.Set("uAmbientGround", engine::Vector3{0.16f, 0.15f, 0.15f});

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);

  // Shared by both passes, so a run of items of one shape binds its mesh once.
  int bound = -1;
  auto draw = [&](const DrawItem& item) {
    if (static_cast<int>(item.shape) != bound) {
      meshes_.Bind(item.shape);
      bound = static_cast<int>(item.shape);
    }
    // The view flips z, so an unmirrored model's outward faces wind clockwise on screen.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    glUniformMatrix4fv(model_, 1, GL_FALSE, item.model.m.data());
    const auto n = item.model.NormalMatrix();
    glUniformMatrix3fv(normal_, 1, GL_FALSE, n.data());
    const engine::Color c = ToLinear(item.color);
    glUniform4f(color_, c.r, c.g, c.b, c.a);
    const engine::Vector3 e = LinearRgb(item.emission);
    glUniform3f(emission_, e.x, e.y, e.z);
    meshes_.Draw(item.shape);
  };

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const DrawItem* item : opaque_) draw(*item);
  if (!translucent_.empty()) {
    glEnable(GL_BLEND);
    // Alpha adds up as coverage: 0.5 over an opaque 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA
    // as its source factor would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem* item : translucent_) draw(*item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  // Culling and winding go back to GL's defaults; the depth test stays on.
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
}

}  // namespace client
