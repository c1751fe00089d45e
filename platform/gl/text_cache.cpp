/*
 * Turns strings into coverage textures and hands out where each one lies. Get looks a label up by
 * a key made of everything that shapes its pixels; on a miss it renders with SDL_ttf, keeps the
 * alpha, asks Place for room and uploads. EndFrame advances the frame counter that Get stamps on
 * entries, and uses those stamps to drop old ones. Init has to succeed before Get returns
 * anything, and a GL context has to be current for uploads and deletions.
 */
#include "platform/gl/text_cache.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace platform {

namespace {

constexpr uint64_t kKeepFrames = 300;  // about five seconds unused
constexpr int kPadding = 1;            // blank texels around each label: linear filtering reads them

// Rows are tightly packed single bytes, so the unpack alignment drops to 1 during the upload: at
// the default of 4, a row 5 texels wide would be read as 8 bytes and the label would shear. Null
// `pixels` allocates storage with undefined contents.
GLuint NewTexture(int width, int height, const uint8_t* pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

// Fonts have to be closed before TTF_Quit, and the textures need the GL context to be still alive.
TextCache::~TextCache() {
  for (auto& [key, e] : entries_) Drop(e);
  if (atlas_) glDeleteTextures(1, &atlas_);
  // Init may have made bold_ the same pointer as regular_, which must be closed only once.
  if (bold_ && bold_ != regular_) TTF_CloseFont(bold_);
  if (regular_) TTF_CloseFont(regular_);
  if (TTF_WasInit()) TTF_Quit();
}

bool TextCache::Init() {
  if (TTF_Init() != 0) {
    engine::Log::Error("text: SDL_ttf does not start: ", TTF_GetError());
    return false;
  }
  // The opening size does not matter, as Get sets the size before each measurement and render.
  regular_ = TTF_OpenFont(kRegularFont, 24);
  bold_ = TTF_OpenFont(kBoldFont, 24);
  if (!regular_) {
    engine::Log::Error("text: cannot open ", kRegularFont, " (install fonts-dejavu-core): ", TTF_GetError());
    return false;
  }
  // With this fallback bold_ is set whenever regular_ is, so Get tests only regular_.
  if (!bold_) bold_ = regular_;
  return true;
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                  TextAlign align) {
  if (text.empty() || !regular_ || pixelSize <= 0) return nullptr;
  pixelSize = std::min(pixelSize, 512);
  TTF_Font* font = bold ? bold_ : regular_;
  // "Hi" at 24 pixels, regular, left aligned, wrap width 200 gives "Hi", the separator, then
  // "24r0:200". The size is clamped beforehand, so requests above 512 share one entry.
  std::string key = text;
  key += '\x1f';
  key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(static_cast<int>(align)) + ":" +
         std::to_string(std::max(0, wrapWidth));
  // The pointer stays valid while other labels are added, because unordered_map does not move its
  // elements; it ends when EndFrame erases the entry.
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }

  TTF_SetFontSize(font, pixelSize);
  int lineWidth = 0, lineHeight = 0;
  TTF_SizeUTF8(font, text.c_str(), &lineWidth, &lineHeight);
  const bool multiline = text.find('\n') != std::string::npos;
  // Wrapping applies only when the text as one line is too wide. A wrap of 0 in the wrapped
  // renderer breaks at newlines alone.
  const Uint32 wrap = (wrapWidth > 0 && lineWidth > wrapWidth) ? static_cast<Uint32>(wrapWidth) : 0;
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = (wrap || multiline)
                              ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrap)
                              : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!rendered) return nullptr;
  // A fixed 32-bit layout puts alpha in the top byte, which the copy loop below relies on.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return nullptr;

  // Only the coverage is kept, with a blank border; the shader tints it with the label's colour.
  const int w = surface->w, h = surface->h;
  const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
  std::vector<uint8_t> alpha(static_cast<size_t>(pw) * static_cast<size_t>(ph), 0);
  SDL_LockSurface(surface);
  // With h = 20 and ph = 22, surface row 0 lands in output row 20 and row 19 in output row 1,
  // leaving rows 0 and 21 blank.
  for (int y = 0; y < h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    // Rows go bottom-up on the GPU, so the texture's v runs up like the screen.
    uint8_t* out =
        alpha.data() + static_cast<size_t>(ph - 1 - kPadding - y) * static_cast<size_t>(pw) + kPadding;
    for (int x = 0; x < w; ++x) out[x] = static_cast<uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);

  Entry e;
  e.texture.width = w;
  e.texture.height = h;
  e.lastUsed = frame_;
  int x = 0, y = 0;
  if (Place(pw, ph, x, y)) {
    if (!atlas_) atlas_ = NewTexture(kAtlasSize, kAtlasSize, nullptr);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pw, ph, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const float texel = 1.0f / static_cast<float>(kAtlasSize);
    e.texture.texture = atlas_;
    // The border is left out of the coordinates: a label 100 wide placed at x = 0 spans 1/2048 to
    // 101/2048.
    e.texture.u0 = static_cast<float>(x + kPadding) * texel;
    e.texture.v0 = static_cast<float>(y + kPadding) * texel;
    e.texture.u1 = static_cast<float>(x + kPadding + w) * texel;
    e.texture.v1 = static_cast<float>(y + kPadding + h) * texel;
  } else {
    // Too big for the atlas, or the atlas is full until the end of the frame: a texture of its own.
    if (pw <= kAtlasSize && ph <= kAtlasSize) repack_ = true;
    // The flag makes Drop delete this texture. Such entries also survive a repack, so a label that
    // overflowed keeps its own texture until it goes unused.
    e.own = true;
    e.texture.texture = NewTexture(pw, ph, alpha.data());
    const float du = static_cast<float>(kPadding) / static_cast<float>(pw);
    const float dv = static_cast<float>(kPadding) / static_cast<float>(ph);
    e.texture.u0 = du, e.texture.v0 = dv, e.texture.u1 = 1.0f - du, e.texture.v1 = 1.0f - dv;
  }
  return &entries_.emplace(std::move(key), e).first->second.texture;
}

// Shelves are rows of labels filled left to right. A label 22 high accepts shelves from 22 to 29
// high (22 + 22 / 4 + 2); otherwise it opens a new shelf exactly as high as itself.
bool TextCache::Place(int w, int h, int& x, int& y) {
  if (w > kAtlasSize || h > kAtlasSize) return false;
  // The first shelf that holds the label without wasting much of its height.
  for (Shelf& shelf : shelves_)
    if (shelf.height >= h && shelf.height <= h + h / 4 + 2 && shelf.x + w <= kAtlasSize) {
      x = shelf.x;
      y = shelf.y;
      shelf.x += w;
      return true;
    }
  if (atlasTop_ + h > kAtlasSize) return false;
  shelves_.push_back({atlasTop_, h, w});
  x = 0;
  y = atlasTop_;
  atlasTop_ += h;
  return true;
}

// An atlas label gives up only its entry here; its texels stay taken until the shelves are
// cleared.
void TextCache::Drop(Entry& e) {
  if (e.own) glDeleteTextures(1, &e.texture.texture);
  e.texture.texture = 0;
}

// Call it after the frame's labels are drawn, since it can delete textures and entries that Get
// returned.
void TextCache::EndFrame() {
  ++frame_;
  // A full atlas starts empty: what is still shown is rendered into it again next frame.
  const bool repack = repack_;
  repack_ = false;
  if (repack) {
    // Place will now hand out the same texels again, so the loop below has to erase every atlas
    // entry in this same call, or old labels would show new text.
    shelves_.clear();
    atlasTop_ = 0;
  }
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 10 is kept while frame_ is 310 and dropped when it reaches 311.
    if ((repack && !it->second.own) || frame_ - it->second.lastUsed > kKeepFrames) {
      Drop(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
