/*
 * Turns the item list into one vertex array and a short list of draw calls. Draw walks the items
 * in order; Quad appends each one's vertices, and Push closes the vertices added since the last
 * batch into a batch, or joins them to it. The whole array is then uploaded at once and each batch
 * drawn with its texture. There is no depth test, so item order is paint order and batches must
 * keep it. Init has to succeed first.
 */
#include "platform/gl/ui_renderer.h"

#include <cmath>
#include <cstddef>

#include "engine/ui/image.h"
#include "platform/gl/shaders.h"
#include "platform/view/sprite_style.h"

namespace platform {

namespace {

// Shares the vertex field `kind` with the sprite shape numbers, so it must differ from them.
constexpr float kKindText = 5.0f;

TextAlign Horizontal(engine::TextAnchor a) {
  switch (a) {
    case engine::TextAnchor::UpperLeft:
    case engine::TextAnchor::MiddleLeft:
    case engine::TextAnchor::LowerLeft:
      return TextAlign::Left;
    case engine::TextAnchor::UpperRight:
    case engine::TextAnchor::MiddleRight:
    case engine::TextAnchor::LowerRight:
      return TextAlign::Right;
    default:
      return TextAlign::Center;
  }
}

// 0 bottom, 1 middle, 2 top.
int Vertical(engine::TextAnchor a) {
  // Relies on the anchors being numbered row by row, three to a row: 4 gives row 1 and returns 1
  // (middle), 7 gives row 2 and returns 0 (bottom).
  const int row = static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
  return 2 - row;
}

}  // namespace

UiRenderer::~UiRenderer() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (blank_) glDeleteTextures(1, &blank_);
}

// The vertex array object remembers the attribute layout set here, so Draw only has to bind it.
// Locations and offsets must match both the Vertex struct and the shader's inputs.
bool UiRenderer::Init() {
  if (!program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // For the attributes made of four floats. Vertex is 16 floats, 64 bytes, and these groups start
  // at bytes 16, 32 and 48, so reordering its fields changes what the shader receives.
  const auto attrib = [](GLuint index, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  attrib(2, offsetof(Vertex, r));
  attrib(3, offsetof(Vertex, kind));
  attrib(4, offsetof(Vertex, fillMethod));
  glBindVertexArray(0);
  // Shapes sample nothing, but every draw keeps a texture bound.
  const uint8_t white = 255;
  glGenTextures(1, &blank_);
  glBindTexture(GL_TEXTURE_2D, blank_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &white);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

// Corners run from (x, y) round to (x, yMax). Shape, size and fill values are the same at all
// four, so they reach each fragment unchanged by interpolation.
void UiRenderer::Quad(const engine::Rect& r, Uv uv, engine::Color c, float kind, float corner,
                      float fillMethod, float fillOrigin, float fillAmount) {
  const Vertex corners[4] = {
      {r.x, r.y, uv.u0, uv.v0, c.r, c.g, c.b, c.a, kind, corner, r.width, r.height, fillMethod, fillOrigin,
       fillAmount, 0},
      {r.xMax(), r.y, uv.u1, uv.v0, c.r, c.g, c.b, c.a, kind, corner, r.width, r.height, fillMethod,
       fillOrigin, fillAmount, 0},
      {r.xMax(), r.yMax(), uv.u1, uv.v1, c.r, c.g, c.b, c.a, kind, corner, r.width, r.height, fillMethod,
       fillOrigin, fillAmount, 0},
      {r.x, r.yMax(), uv.u0, uv.v1, c.r, c.g, c.b, c.a, kind, corner, r.width, r.height, fillMethod,
       fillOrigin, fillAmount, 0},
  };
  // Two triangles sharing the diagonal from corner 0 to corner 2. There is no index buffer, so
  // each quad adds six vertices.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
}

// The run starts where the last batch ends, so batches cover the vertices without gaps or
// overlaps. With nothing added the call does nothing.
void UiRenderer::Push(GLuint texture) {
  const GLint first = batches_.empty() ? 0 : batches_.back().first + batches_.back().count;
  const auto count = static_cast<GLsizei>(static_cast<GLint>(vertices_.size()) - first);
  if (count <= 0) return;
  // Shapes draw with whatever texture is bound, so they join the labels' batches.
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    // Example: 12 shape vertices make the batch {0, 12, 0}. A label with texture 7 joins it,
    // giving {0, 18, 7}, and later shapes join too. A label with texture 9 then has to open a new
    // batch at 18.
    if (texture == 0 || last.texture == texture || last.texture == 0) {
      if (last.texture == 0) last.texture = texture;
      last.count += count;
      return;
    }
  }
  batches_.push_back({first, count, texture});
}

void UiRenderer::Draw(const std::vector<UiItem>& items, TextCache& text, const Viewport& screen,
                      const RenderContent& content) {
  vertices_.clear();
  batches_.clear();
  for (const UiItem& item : items) {
    if (item.color.a <= 0.0f || item.pixels.width <= 0.0f || item.pixels.height <= 0.0f) continue;
    if (item.kind == UiItem::Kind::Image) {
      const engine::Image& image = *item.image;
      const SpriteStyle style = StyleOf(image.shape, image.sprite, content);
      const engine::Color c{item.color.r * style.base.r, item.color.g * style.base.g,
                            item.color.b * style.base.b, item.color.a * style.base.a};
      // The style's corner is a fraction of the shorter side: 0.25 on a 200 × 80 item gives 20
      // pixels.
      const float corner = style.corner * std::min(item.pixels.width, item.pixels.height);
      const bool filled = image.type == engine::ImageType::Filled;
      // Mirroring swaps the ends of the range: u then runs from 1 to 0.
      const float u0 = item.mirrorX ? 1.0f : 0.0f, v0 = item.mirrorY ? 1.0f : 0.0f;
      // A fill method of -1 marks a quad that is not a partial fill; labels pass it as well.
      Quad(item.pixels, {u0, v0, 1.0f - u0, 1.0f - v0}, c, static_cast<float>(style.shape), corner,
           filled ? static_cast<float>(image.fillMethod) : -1.0f, static_cast<float>(image.fillOrigin),
           image.fillAmount());
      continue;
    }
    const int size = static_cast<int>(std::lround(item.fontPixels));
    // Weight follows the canvas size, not the pixel size, so resizing the window does not switch a
    // label between regular and bold.
    const bool bold = item.fontSize >= TextCache::kBoldFromSize;
    const TextAlign align = Horizontal(item.alignment);
    const TextTexture* t = text.Get(item.text, size, bold, static_cast<int>(item.pixels.width), align);
    if (!t) continue;
    // Whole pixels keep the glyphs sharp.
    const engine::Rect& box = item.pixels;
    float x = align == TextAlign::Left    ? box.x
              : align == TextAlign::Right ? box.xMax() - static_cast<float>(t->width)
                                          : box.x + 0.5f * (box.width - static_cast<float>(t->width));
    const int row = Vertical(item.alignment);
    float y = row == 0   ? box.y
              : row == 2 ? box.yMax() - static_cast<float>(t->height)
                         : box.y + 0.5f * (box.height - static_cast<float>(t->height));
    // The quad is exactly the label's pixel size, so at whole positions texels and pixels line up.
    // A label 61 wide centred in a box 200 wide at x = 10 starts at 79.5 and is moved to 80.
    x = std::round(x);
    y = std::round(y);
    // Closes the shapes queued before this label, so that they can join the preceding batch
    // whatever texture the label needs.
    Push(0);
    Quad({x, y, static_cast<float>(t->width), static_cast<float>(t->height)}, {t->u0, t->v0, t->u1, t->v1},
         item.color, kKindText, 0, -1, 0, 0);
    Push(t->texture);
  }
  // Shapes after the last label have not been closed yet.
  Push(0);
  if (vertices_.empty()) return;

  program_.Use();
  program_.Set("uScreen", static_cast<float>(screen.width), static_cast<float>(screen.height));
  program_.Set("uText", 0);
  glViewport(screen.x, screen.y, screen.width, screen.height);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so the target's coverage is not lowered: 0.5 over an opaque pixel
  // gives 0.5 + 1 × 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  // The array buffer binding is not part of the vertex array object, so glBufferData needs it
  // bound here.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Replacing the whole store each frame lets the driver supply fresh memory instead of waiting
  // for draws still using the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& b : batches_) {
    glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : blank_);
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
  }
  glBindVertexArray(0);
  // Blending is switched off again, but the depth test stays off; a later pass that needs it has
  // to enable it.
  glDisable(GL_BLEND);
}

}  // namespace platform
