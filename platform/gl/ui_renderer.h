// Draws the laid-out UI over the finished 3D picture: shapes, fills and portraits by the images'
// shapes (sprite_style.h) and labels from the text cache, in one pass with alpha blending, batched between
// labels.
#pragma once

#include <span>
#include <vector>

#include "platform/gl/gl_program.h"
#include "platform/gl/text_cache.h"
#include "platform/view/game_viewport.h"
#include "platform/view/render_content.h"
#include "platform/view/ui_layout.h"

namespace platform {

class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Init();
  // `items` are in pixels of `screen`, the part of the drawable the game shows in.
  void Draw(const std::vector<UiItem>& items, TextCache& text, const Viewport& screen,
            const RenderContent& content);

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float kind, corner, width, height;
    float fillMethod, fillOrigin, fillAmount, unused;
  };
  struct Batch {
    GLint first;
    GLsizei count;
    GLuint texture;
  };
  struct Uv {
    float u0, v0, u1, v1;
  };
  void Quad(const engine::Rect& r, Uv uv, engine::Color c, float kind, float corner, float fillMethod,
            float fillOrigin, float fillAmount);
  // Ends the current run of vertices as drawn with `texture` (0: the run samples none).
  void Push(GLuint texture);

  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0, blank_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace platform
