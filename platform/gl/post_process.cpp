/*
 * Holds the offscreen targets the scene is drawn into and composes them into the window's picture.
 * A frame runs BeginScene, the caller's scene drawing, then Finish, which calls Gather only when
 * bloom or depth of field is on and ends with the composite pass. The two scene buffers swap roles
 * in BeginScene, so the one not being drawn still holds the previous frame. Init must succeed
 * first; Resize rebuilds the targets and drops that history.
 */
#include "platform/gl/post_process.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/gl/shaders.h"
#include "platform/view/color_space.h"

namespace platform {

namespace {

// Texture units of the passes.
constexpr int kSceneUnit = 0, kGlowUnit = 1, kLastFrameUnit = 2, kSoftUnit = 3, kDepthUnit = 4;
// The passes' switches (shaders.h) and their bits in a mask of effects.
const std::vector<std::string> kSwitches = {"MOTION_BLUR", "DEPTH_OF_FIELD", "BLOOM"};
// The bits follow the order of kSwitches: entry 0 is 1, entry 1 is 2, entry 2 is 4.
constexpr unsigned kMotionBlur = 1, kDepthOfField = 2, kBloom = 4;

// Leaves `unit` active, so later texture calls act on it until another unit is chosen.
void Bind(int unit, GLuint texture) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

// Uniforms go to the program in use, so the caller calls Use first. The lower bound keeps a zero
// or negative focus range from reaching the shader.
void SetFocus(GlProgram& program, const PostSettings& s, const DepthToDistance& depth) {
  program.Set("uDepth", kDepthUnit);
  program.Set("uDepthToDistance", depth);
  program.Set("uFocusDistance", s.focusDistance);
  program.Set("uFocusRange", std::max(1e-3f, s.focusRange));
}

}  // namespace

PostProcess::~PostProcess() {
  for (Target& t : scenes_) Release(t);
  Release(glow_);
  if (soft_) glDeleteTextures(1, &soft_);
  if (depth_) glDeleteTextures(1, &depth_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool PostProcess::Init(int width, int height) {
  const std::string outOfFocus = shaders::kOutOfFocusFragmentPart;
  gather_.emplace("gather", shaders::kFullscreenVertex, outOfFocus + shaders::kGatherFragment, kSwitches);
  composite_.emplace("composite", shaders::kFullscreenVertex, outOfFocus + shaders::kCompositeFragment,
                     kSwitches);
  // The plain picture must build; the variants with effects are built when first drawn.
  if (!composite_->Get(0)) return false;
  glGenVertexArrays(1, &emptyVao_);
  // Set before Resize, because ColourTexture reads the format for each target it creates.
  sceneFormat_ = GL_RGBA16F;
  Resize(width, height);
  // Resize leaves the last scene buffer bound, so this checks a colour target together with the
  // shared depth texture.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Without float targets the scene keeps 8 bits and tone mapping works on clipped light.
    engine::Log::Warning("render: no half-float render target; bloom and tone mapping lose their headroom");
    sceneFormat_ = GL_RGBA8;
    Resize(width, height);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

GLuint PostProcess::ColourTexture(int width, int height) const {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  const bool wide = sceneFormat_ == GL_RGBA16F;
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(sceneFormat_), width, height, 0, GL_RGBA,
               wide ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps; without this the single-level texture would be
  // incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void PostProcess::Make(Target& t, int width, int height) {
  // Frees what the target held before, so Resize can call Make repeatedly. The new framebuffer
  // stays bound, and callers attach further textures to it.
  Release(t);
  t.width = std::max(1, width);
  t.height = std::max(1, height);
  t.texture = ColourTexture(t.width, t.height);
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
}

void PostProcess::Release(Target& t) {
  if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
  if (t.texture) glDeleteTextures(1, &t.texture);
  // Zeroed names keep a second Release from deleting anything again.
  t = Target{};
}

void PostProcess::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // The new scene buffers hold no earlier frame, so Finish leaves out the motion blur mix once.
  haveLastFrame_ = false;

  // Rounds up, so a width of 1921 gives 481 and a width of 1 still gives 1.
  Make(glow_, (width_ + 3) / 4, (height_ + 3) / 4);
  if (soft_) glDeleteTextures(1, &soft_);
  soft_ = ColourTexture(glow_.width, glow_.height);
  // Make left the glow framebuffer bound, so the soft copy becomes its second output.
  // glDrawBuffers stores that choice in the framebuffer, and one gathering pass fills both
  // textures.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, soft_, 0);
  const GLenum outputs[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
  glDrawBuffers(2, outputs);

  // Depth as a texture, not a renderbuffer, so depth of field can read it. Depth textures filter only
  // by nearest texel in OpenGL ES.
  if (depth_) glDeleteTextures(1, &depth_);
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width_, height_, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  for (Target& scene : scenes_) {  // last, so Init can check the status of a scene buffer
    Make(scene, width_, height_);
    // Both scene buffers can share one depth texture because BeginScene clears it before each use.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
}

void PostProcess::BeginScene(engine::Color background) {
  // Flips between 0 and 1: the buffer drawn last frame becomes the history, and the older one is
  // overwritten.
  current_ = 1 - current_;
  const Target& scene = scenes_[current_];
  glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
  glViewport(0, 0, scene.width, scene.height);
  // The scene buffer holds linear light, so the display colour is converted before clearing. Alpha
  // starts at 1, meaning not covered by particles.
  const engine::Color c = ToLinear(background);
  glClearColor(c.r, c.g, c.b, 1.0f);
  glClearDepthf(1.0f);
  // glClear obeys the depth mask, so a mask left off would keep last frame's depth.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool PostProcess::Gather(const PostSettings& s, const DepthToDistance& depth, unsigned effects) {
  // Only the depth of field bit is passed on, so this pass needs at most two variants whether or
  // not bloom or motion blur is on.
  GlProgram* gather = gather_->Get(effects & kDepthOfField);
  if (!gather) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, glow_.framebuffer);
  glViewport(0, 0, glow_.width, glow_.height);
  gather->Use();
  gather->Set("uSource", kSceneUnit);
  // The size of one texel in the full-size source, not in the quarter-size target.
  gather->Set("uTexel", 1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_));
  gather->Set("uThreshold", s.bloomThreshold);
  SetFocus(*gather, s, depth);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  return true;
}

void PostProcess::Finish(const PostSettings& s, const DepthToDistance& depth) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // The core profile needs a vertex array bound for a draw even when, as here, no attributes are
  // read.
  glBindVertexArray(emptyVao_);
  unsigned effects = 0;
  // An effect that is on but has zero strength is dropped from the mask, so no variant is picked
  // and no gathering pass runs on its account.
  if (s.motionBlur && s.previousFrameShare > 0.0f) effects |= kMotionBlur;
  if (s.depthOfField && s.focusBlend > 0.0f) effects |= kDepthOfField;
  if (s.bloom && s.bloomIntensity > 0.0f) effects |= kBloom;
  Bind(kDepthUnit, depth_);
  Bind(kSceneUnit, scenes_[current_].texture);
  // If the gathering program does not build, both effects that need its output are dropped, so the
  // composite does not use targets that were not drawn this frame.
  if ((effects & (kDepthOfField | kBloom)) && !Gather(s, depth, effects))
    effects &= ~(kDepthOfField | kBloom);
  // Bound only now: the gathering pass draws into these two.
  Bind(kGlowUnit, glow_.texture);
  Bind(kSoftUnit, soft_);
  Bind(kLastFrameUnit, scenes_[1 - current_].texture);
  glActiveTexture(GL_TEXTURE0);  // where the UI pass expects it

  // A variant that does not build falls back to the plain picture, the one Init insisted on.
  GlProgram* composite = composite_->Get(effects);
  if (!composite) composite = composite_->Get(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  composite->Use();
  // Uniforms are set whatever the variant; a name the variant lacks has location -1 and is
  // ignored.
  composite->Set("uScene", kSceneUnit);
  composite->Set("uLastFrame", kLastFrameUnit);
  // Zero on the first frame and after a Resize, when the other buffer holds only the clear colour.
  composite->Set("uLastFrameShare", haveLastFrame_ ? s.previousFrameShare : 0.0f);
  composite->Set("uSoft", kSoftUnit);
  composite->Set("uFocusBlend", s.focusBlend);
  SetFocus(*composite, s, depth);
  composite->Set("uBloom", kGlowUnit);
  composite->Set("uBloomIntensity", s.bloomIntensity);
  composite->Set("uBloomTexel", 1.0f / static_cast<float>(glow_.width),
                 1.0f / static_cast<float>(glow_.height));
  composite->Set("uBloomTint", LinearRgb(s.bloomTint));
  composite->Set("uToneMode", s.aces ? 1 : 0);
  composite->Set("uWhiteBalance", s.whiteBalance);
  composite->Set("uShadows", s.shadows);
  composite->Set("uMidtones", s.midtones);
  composite->Set("uHighlights", s.highlights);
  composite->Set("uSplitShadows", engine::Vector3{s.splitShadows.r, s.splitShadows.g, s.splitShadows.b});
  composite->Set("uSplitHighlights",
                 engine::Vector3{s.splitHighlights.r, s.splitHighlights.g, s.splitHighlights.b});
  composite->Set("uSplitBalance", s.splitBalance);
  // The settings are 0..1; the curve wants three times the intensity and five times the smoothness.
  composite->Set("uVignetteIntensity", s.vignette ? 3.0f * s.vignetteIntensity : 0.0f);
  composite->Set("uVignetteSmoothness", 5.0f * s.vignetteSmoothness);
  composite->Set("uVignetteColor", engine::Vector3{s.vignetteColor.r, s.vignetteColor.g, s.vignetteColor.b});
  // Resize keeps the height at 1 or more, so this never divides by zero; 1920 x 1080 gives about
  // 1.78.
  composite->Set("uAspect", static_cast<float>(width_) / static_cast<float>(height_));
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // From here on the buffer just drawn counts as history, once the next BeginScene has swapped the
  // two.
  haveLastFrame_ = true;
}

}  // namespace platform
