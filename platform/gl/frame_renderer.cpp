/*
 * Draws one frame from the engine's world: models and particles go through the post-processing
 * chain, then the UI is drawn over the result. The game keeps to a band of the window, and the
 * camera's projection is adjusted to that band before anything uses it. The model and widget lists
 * are built once per frame and serve both the drawing and the optional FrameLayout, so the
 * recorded rectangles come from what was drawn. Init must succeed before Render, and Resize keeps
 * the post-processing chain at the window's size.
 */
#include "platform/gl/frame_renderer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/post_profile.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "platform/gl/gl_api.h"
#include "platform/view/game_viewport.h"
#include "platform/view/sprite_style.h"

namespace platform {

namespace {

// The corners of a unit primitive's bounding box, for screen bounds of models.
std::array<engine::Vector3, 8> Corners(engine::PrimitiveType shape) {
  // Half extents, a unit cube unless the shape says otherwise: capsules and cylinders are 2 high,
  // a plane is 10 by 10 and flat in y, a quad is flat in z.
  engine::Vector3 e{0.5f, 0.5f, 0.5f};
  if (shape == engine::PrimitiveType::Capsule || shape == engine::PrimitiveType::Cylinder) e.y = 1.0f;
  if (shape == engine::PrimitiveType::Plane) e = {5.0f, 0.0f, 5.0f};
  if (shape == engine::PrimitiveType::Quad) e.z = 0.0f;
  std::array<engine::Vector3, 8> out;
  // The three low bits of i pick the signs of x, y and z: i = 5 (binary 101) gives +x, -y, +z.
  for (int i = 0; i < 8; ++i)
    out[static_cast<size_t>(i)] = {i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z};
  return out;
}

// Swaps each newline or tab for one space, so a recorded text stays on a single line and keeps its
// length.
std::string OneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  std::replace(s.begin(), s.end(), '\t', ' ');
  return s;
}

// Merges all parts of one animated object into a single window rectangle, in pixels with y running
// down from the top.
void RecordModels(const std::vector<DrawItem>& items, const CameraView& view, int width, int height,
                  FrameLayout& out) {
  struct Box {
    // Starts inside out, so the first projected corner sets all four sides. The other initialisers
    // read x0, so it has to stay the first member.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  };
  // Keyed by address, so the records come out in no meaningful order.
  std::map<const engine::GameObject*, Box> boxes;
  for (const DrawItem& item : items) {
    if (!item.animated) continue;
    Box& b = boxes[item.animated];
    const Mat4 mvp = view.viewProjection * item.model;
    for (const engine::Vector3& c : Corners(item.shape)) {
      const auto clip = mvp.Project(c);
      // A corner level with or behind the camera has no usable projection: dividing by a w of zero
      // or less would blow up or mirror the point. The box then covers just the corners in front.
      if (clip[3] <= 0.0f) continue;
      // Maps -1..1 to 0..width: 0.5 in a window 800 wide gives (0.25 + 0.5) * 800 = 600. The next
      // line flips y as well, so 0.5 at height 600 gives 150 from the top.
      const float x = (clip[0] / clip[3] * 0.5f + 0.5f) * static_cast<float>(width);
      const float y = (0.5f - clip[1] / clip[3] * 0.5f) * static_cast<float>(height);
      b.x0 = std::min(b.x0, x);
      b.x1 = std::max(b.x1, x);
      b.y0 = std::min(b.y0, y);
      b.y1 = std::max(b.y1, y);
    }
  }
  // A box still inside out had every corner skipped, so it gets no record.
  for (const auto& [object, b] : boxes)
    if (b.x1 >= b.x0)
      out.records.push_back({"model", PathOf(*object), {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}, {}, {}});
}

void RecordUi(const std::vector<UiItem>& items, const RenderContent& content, const Viewport& screen,
              int height, FrameLayout& out) {
  for (const UiItem& item : items) {
    // An image counts only by its filled part, so a half-empty bar is recorded at the size it
    // shows.
    const engine::Rect drawn = item.kind == UiItem::Kind::Image ? FilledPart(item) : item.pixels;
    // Widget pixels count upwards from the band's lower left corner, records downwards from the
    // window's top. With height 600, screen.y 50 and a widget top of 500, the record starts at 600
    // - 50 - 500 = 50.
    const engine::Rect r{static_cast<float>(screen.x) + drawn.x,
                         static_cast<float>(height - screen.y) - drawn.yMax(), drawn.width, drawn.height};
    if (item.kind == UiItem::Kind::Image) {
      // The recorded colour is the widget's tint multiplied by the base colour of its sprite
      // style, alpha included.
      const engine::Color base = StyleOf(item.image->shape, item.image->sprite, content).base;
      const engine::Color c{item.color.r * base.r, item.color.g * base.g, item.color.b * base.b,
                            item.color.a * base.a};
      out.records.push_back({"image", PathOf(*item.object), r, c, {}});
    } else {
      out.records.push_back({"text", PathOf(*item.object), r, item.color, OneLine(item.text)});
    }
  }
}

// Black outside the band the game is drawn in (nothing when it fills the window).
void ClearOutside(const Viewport& band, int width, int height) {
  if (band == Viewport{0, 0, width, height}) return;
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  // Scissor rows count from the bottom, so this strip lies below the band and the next one above
  // it. For height 600 and a band of 500 from y 50, they are rows 0 to 49 and 550 to 599.
  glScissor(0, 0, width, band.y);
  glClear(GL_COLOR_BUFFER_BIT);
  glScissor(0, band.y + band.height, width, height - band.y - band.height);
  glClear(GL_COLOR_BUFFER_BIT);
  // Left on, the scissor would clip the UI drawn next to the upper strip.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

bool FrameRenderer::Init(int width, int height) {
  // Sizes are held to at least 1, so a minimised window cannot bring a zero height into the aspect
  // ratio or the post chain.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  if (!scene_.Init() || !particles_.Init() || !post_.Init(width_, height_) || !ui_.Init()) return false;
  text_.Init();  // without fonts the game still runs, unlabelled
  return true;
}

void FrameRenderer::Resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // An unchanged size returns early and leaves the post chain alone.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  post_.Resize(width_, height_);
}

void FrameRenderer::Render(engine::Engine& engine, const RenderContent& content, float elapsed,
                           FrameLayout* layout) {
  engine::World& world = engine.world();
  const Viewport screen = GameViewport(width_, height_);
  CameraView view = MainView(engine, screen.aspect());
  // The band mapping multiplies from the left, so it acts after the camera's projection.
  // viewProjection has to be rebuilt afterwards, or models would be placed as if the band filled
  // the window.
  view.projection = IntoViewport(screen, width_, height_) * view.projection;
  view.viewProjection = view.projection * view.view;
  SceneView scene(engine.physicsInterpolation(), content.poses);
  const std::vector<DrawItem> items = scene.Collect(world);

  // Emitters take their matrices from the same SceneView as the models, so particles stay with the
  // interpolated poses drawn this frame.
  field_.Update(engine::EnabledRegistry<engine::ParticleSystem>::All(), elapsed,
                [&](const engine::ParticleSystem& ps) { return scene.WorldMatrix(*ps.transform()); });

  // A switched-off volume counts as none: the built-in defaults stand in.
  const engine::PostProfile* profile = ActiveProfile(world);
  const bool sceneHasProfile = !engine::EnabledRegistry<engine::PostProfile>::All().empty();
  const PostSettings settings =
      PostSettingsFor(engine::QualitySettings::GetQualityLevel(), profile, sceneHasProfile);

  // Scene and particles must be drawn between BeginScene and Finish to receive the post effects.
  // The UI comes after Finish and so stays free of them.
  post_.BeginScene(view.background);
  scene_.Draw(items, view);
  particles_.Draw(field_, view);
  post_.Finish(settings, DepthToDistance::Of(view.projection));
  ClearOutside(screen, width_, height_);

  // Each pointer is tested at its press position, so dragging off a widget does not change the
  // target. Without a UISystem the list stays empty.
  std::vector<const engine::GameObject*> pressed;
  if (const auto* ui = engine.GetSystem<engine::UISystem>())
    for (const engine::Pointer& p : engine::Input::pointers())
      if (const engine::GameObject* target = ui->Raycast(p.pressPosition).target.get())
        pressed.push_back(target);
  const std::vector<UiItem> widgets = LayoutUi(world, pressed);
  ui_.Draw(widgets, text_, screen, content);
  text_.EndFrame();

  if (layout) {
    layout->width = width_;
    layout->height = height_;
    // The caller may pass the same layout every frame, so old records go first; models then
    // precede widgets.
    layout->records.clear();
    RecordModels(items, view, width_, height_, *layout);
    RecordUi(widgets, content, screen, height_, *layout);
  }
}

}  // namespace platform
