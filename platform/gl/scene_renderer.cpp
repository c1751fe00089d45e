/*
 * Turns a frame's list of shapes into instanced draws. Draw sorts pointers to the items into an
 * opaque and a translucent list, writes one record per item into a single buffer in that same
 * order, and DrawRuns then walks each list and draws neighbours that share shape and winding
 * together. Because a record is found by its place in the lists, neither list may change between
 * filling the records and drawing. Init must succeed before Draw is called, and the GL context
 * must be current for both.
 */
#include "platform/gl/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/gl/shaders.h"
#include "platform/view/color_space.h"

namespace platform {

namespace {

// Matches the per-instance inputs of the mesh shader and SceneRenderer::Instance.
constexpr std::array<MeshLibrary::InstanceAttribute, 6> kInstanceAttributes = {
    {{4, 4}, {3, 3}, {1, 4}, {1, 3}, {1, 4}, {1, 1}}};
// Locations 0 and 1 hold the mesh's position and normal; the instance inputs fill 2 to 12, one per
// matrix column or vector.
constexpr GLuint kFirstInstanceLocation = 2;

}  // namespace

SceneRenderer::~SceneRenderer() {
  if (instances_) glDeleteBuffers(1, &instances_);
}

bool SceneRenderer::Init() {
  if (!program_.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment)) return false;
  meshes_.Init();
  glGenBuffers(1, &instances_);
  return true;
}

void SceneRenderer::Draw(const std::vector<DrawItem>& items, const CameraView& view) {
  opaque_.clear();
  translucent_.clear();
  for (const DrawItem& item : items) {
    // Fully transparent items get no record at all.
    if (item.color.a <= 0.0f) continue;
    (item.color.a >= 0.999f ? opaque_ : translucent_).push_back(&item);
  }
  // Opaque shapes in any order: grouped into as few runs as there are shapes and windings.
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawItem* a, const DrawItem* b) {
    return a->shape != b->shape ? a->shape < b->shape : a->mirrored < b->mirrored;
  });
  // Distance of the shape's origin along the view direction. One value stands for the whole shape,
  // however large it is.
  auto depth = [&](const DrawItem* d) {
    return engine::Vector3::Dot(d->model.TransformPoint({}) - view.position, view.forward);
  };
  std::stable_sort(translucent_.begin(), translucent_.end(),
                   [&](const DrawItem* a, const DrawItem* b) { return depth(a) > depth(b); });

  // Every instance of the frame in one upload, opaque ones first.
  records_.clear();
  for (const auto* list : {&opaque_, &translucent_})
    for (const DrawItem* item : *list) {
      Instance& r = records_.emplace_back();
      std::copy(item->model.m.begin(), item->model.m.end(), r.model);
      const auto n = item->model.NormalMatrix();
      std::copy(n.begin(), n.end(), r.normal);
      const engine::Color c = ToLinear(item->color);
      const engine::Vector3 e = LinearRgb(item->emission);
      r.color[0] = c.r, r.color[1] = c.g, r.color[2] = c.b, r.color[3] = c.a;
      r.emission[0] = e.x, r.emission[1] = e.y, r.emission[2] = e.z;
      r.patternPlacement[0] = item->patternOffset.x, r.patternPlacement[1] = item->patternOffset.y;
      r.patternPlacement[2] = item->patternScale.x, r.patternPlacement[3] = item->patternScale.y;
      // Sent as a float like the rest of the record; the vertex shader rounds it back to an
      // integer.
      r.pattern = static_cast<float>(item->pattern);
    }
  if (records_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(records_.size() * sizeof(Instance)), records_.data(),
               GL_STREAM_DRAW);

  program_.Use();
  program_.Set("uViewProjection", view.viewProjection);
  // Built from the camera's axes, so the light turns with the view. The weights give a length of
  // about 0.96, and the shader's dot product needs exactly 1.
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

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  DrawRuns(opaque_, 0);
  if (!translucent_.empty()) {
    glEnable(GL_BLEND);
    // The buffer's alpha says how far depth of field may blur a pixel: what is drawn without depth
    // would otherwise be judged by the depth behind it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawRuns(translucent_, opaque_.size());
    // Depth clears obey this mask too, so leaving it off would stop a later clear from working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  // DrawRuns leaves the winding of its last run set, so the GL default is put back along with the
  // culling state.
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
}

void SceneRenderer::DrawRuns(const std::vector<const DrawItem*>& items, size_t firstInstance) {
  const MeshLibrary::InstanceLayout layout{kFirstInstanceLocation, kInstanceAttributes,
                                           static_cast<GLsizei>(sizeof(Instance))};
  for (size_t begin = 0; begin < items.size();) {
    const DrawItem& first = *items[begin];
    size_t end = begin + 1;
    // Only neighbours are merged, which keeps the translucent order: a far cube, a sphere and a
    // near cube take three draws.
    while (end < items.size() && items[end]->shape == first.shape && items[end]->mirrored == first.mirrored)
      ++end;
    // The offset is in bytes from the start of the shared buffer. With 3 opaque items, a
    // translucent run starting at index 2 begins at record 5, which is byte 740 at 148 bytes a
    // record.
    meshes_.Bind(first.shape, instances_, (firstInstance + begin) * sizeof(Instance), layout);
    // The view flips z, so an unmirrored model's outward faces wind clockwise on screen.
    glFrontFace(first.mirrored ? GL_CCW : GL_CW);
    meshes_.DrawInstances(first.shape, static_cast<GLsizei>(end - begin));
    begin = end;
  }
}

}  // namespace platform
