/*
 * Owns two offscreen targets, a full-size scene buffer with depth and a quarter-size bloom buffer,
 * and turns them into the window's picture. Init must succeed before the rest; each frame then
 * calls BeginScene, draws the scene into the bound buffer and calls Finish, which runs the
 * optional bloom pass and then the composite pass. Resize recreates both targets in the format
 * Init settled on, so their contents are lost.
 */
#include "app/client/post_process.h"

#include <algorithm>

#include "app/client/color_space.h"
#include "app/client/shaders.h"
#include "engine/core/log.h"

namespace client {

PostProcess::~PostProcess() {
  Release(scene_);
  Release(bloom_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool PostProcess::Init(int width, int height) {
  if (!bright_.Build("bloom", shaders::kFullscreenVertex, shaders::kBrightFragment) ||
      !composite_.Build("composite", shaders::kFullscreenVertex, shaders::kCompositeFragment))
    return false;
  glGenVertexArrays(1, &emptyVao_);
  sceneFormat_ = GL_RGBA16F;
  Resize(width, height);
  // Resize leaves the scene framebuffer bound, so this checks that target.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Without float targets the scene keeps 8 bits and tone mapping works on clipped light.
    engine::Log::Warning("render: no half-float render target; bloom and tone mapping lose their headroom");
    sceneFormat_ = GL_RGBA8;
    Resize(width, height);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

// Replaces whatever the target held and leaves its new framebuffer bound. Sizes are clamped to at
// least 1, so a zero-sized window still gets a texture.
void PostProcess::Make(Target& t, int width, int height, bool withDepth) {
  Release(t);
  t.width = std::max(1, width);
  t.height = std::max(1, height);
  glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  const bool wide = sceneFormat_ == GL_RGBA16F;
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(sceneFormat_), t.width, t.height, 0, GL_RGBA,
               wide ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
  if (withDepth) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  // Fresh storage has undefined contents. The composite pass binds the bloom texture even when the
  // bloom pass was skipped, so it starts out black.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void PostProcess::Release(Target& t) {
  if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
  if (t.texture) glDeleteTextures(1, &t.texture);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  // Zeroed names let Release run twice, or from Make on a target never built, without deleting
  // anything.
  t = Target{};
}

void PostProcess::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // Rounds up, so 1281 pixels across give 321, and a 1-pixel window still gets 1.
  Make(bloom_, (width_ + 3) / 4, (height_ + 3) / 4, false);
  Make(scene_, width_, height_, true);  // last, so Init can check its status
}

void PostProcess::BeginScene(engine::Color background) {
  glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
  glViewport(0, 0, scene_.width, scene_.height);
  const engine::Color c = ToLinear(background);
  glClearColor(c.r, c.g, c.b, 1.0f);
  glClearDepthf(1.0f);
  // glClear leaves the depth buffer alone while depth writes are masked off, so they are turned on
  // first.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void PostProcess::Bloom(const PostSettings& settings) {
  // The draw feeds no vertex attributes, but core-profile OpenGL still needs a vertex array bound.
  glBindVertexArray(emptyVao_);
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, bloom_.framebuffer);
  glViewport(0, 0, bloom_.width, bloom_.height);
  bright_.Use();
  bright_.Set("uSource", 0);
  // The step between texels of the full-size source, not of the smaller target being drawn.
  bright_.Set("uTexel", 1.0f / static_cast<float>(scene_.width), 1.0f / static_cast<float>(scene_.height));
  bright_.Set("uThreshold", settings.bloomThreshold);
  glBindTexture(GL_TEXTURE_2D, scene_.texture);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostProcess::Finish(const PostSettings& s) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // Bloom goes first because it switches framebuffer, viewport and program, all of which are set
  // again below for the window.
  if (s.bloom && s.bloomIntensity > 0.0f) Bloom(s);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glBindVertexArray(emptyVao_);
  composite_.Use();
  composite_.Set("uScene", 0);
  composite_.Set("uBloom", 1);
  // With bloom off the buffer may still hold an earlier frame's glow, so its intensity is set to
  // zero.
  composite_.Set("uBloomIntensity", s.bloom ? s.bloomIntensity : 0.0f);
  composite_.Set("uBloomTexel", 1.0f / static_cast<float>(bloom_.width),
                 1.0f / static_cast<float>(bloom_.height));
  composite_.Set("uBloomTint", LinearRgb(s.bloomTint));
  composite_.Set("uToneMode", s.aces ? 1 : 0);
  composite_.Set("uWhiteBalance", s.whiteBalance);
  composite_.Set("uShadows", s.shadows);
  composite_.Set("uMidtones", s.midtones);
  composite_.Set("uHighlights", s.highlights);
  composite_.Set("uSplitShadows", engine::Vector3{s.splitShadows.r, s.splitShadows.g, s.splitShadows.b});
  composite_.Set("uSplitHighlights",
                 engine::Vector3{s.splitHighlights.r, s.splitHighlights.g, s.splitHighlights.b});
  composite_.Set("uSplitBalance", s.splitBalance);
  // The settings are 0..1; the curve wants three times the intensity and five times the smoothness.
  composite_.Set("uVignetteIntensity", s.vignette ? 3.0f * s.vignetteIntensity : 0.0f);
  composite_.Set("uVignetteSmoothness", 5.0f * s.vignetteSmoothness);
  composite_.Set("uVignetteColor", engine::Vector3{s.vignetteColor.r, s.vignetteColor.g, s.vignetteColor.b});
  composite_.Set("uAspect", static_cast<float>(width_) / static_cast<float>(height_));
  // Unit 1 matches uBloom and unit 0 matches uScene above; unit 0 is left active.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, bloom_.texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene_.texture);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace client
