/*
 * Turns strings into GL textures and keeps them by text, size, weight, alignment and wrap width.
 * Init opens the fonts, Get returns a kept texture or renders a new one, and EndFrame advances the
 * frame counter that Get stamps on entries and deletes those left unused. Get, EndFrame and the
 * destructor make GL calls, so they need the context current.
 */
#include "app/client/text_cache.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace client {

namespace {

constexpr uint64_t kKeepFrames = 300;  // about five seconds unused

}  // namespace

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.texture.texture);
  // bold_ may be the same font as regular_ (see Init), and closing it twice would free it twice.
  if (bold_ && bold_ != regular_) TTF_CloseFont(bold_);
  if (regular_) TTF_CloseFont(regular_);
  if (TTF_WasInit()) TTF_Quit();
}

bool TextCache::Init() {
  if (TTF_Init() != 0) {
    engine::Log::Error("text: SDL_ttf does not start: ", TTF_GetError());
    return false;
  }
  // The size 24 is only a start: Get sets the size before each rendering.
  regular_ = TTF_OpenFont(kRegularFont, 24);
  bold_ = TTF_OpenFont(kBoldFont, 24);
  if (!regular_) {
    engine::Log::Error("text: cannot open ", kRegularFont, " (install fonts-dejavu-core): ", TTF_GetError());
    return false;
  }
  if (!bold_) bold_ = regular_;
  return true;
}

// The entry owns the texture. The returned pointer survives later insertions, since unordered_map
// does not move its elements, but not the EndFrame that drops the entry.
const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                  TextAlign align) {
  if (text.empty() || !regular_ || pixelSize <= 0) return nullptr;
  // Clamped before the key is built, so sizes 600 and 900 share the entry for 512.
  pixelSize = std::min(pixelSize, 512);
  TTF_Font* font = bold ? bold_ : regular_;
  std::string key = text;
  // The separator keeps text and size apart: without it "A" at size 12 and "A1" at size 2 would
  // make the same key.
  key += '\x1f';
  key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(static_cast<int>(align)) + ":" +
         std::to_string(std::max(0, wrapWidth));
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }

  // The font object is shared by all sizes, so the size must be set before measuring and
  // rendering.
  TTF_SetFontSize(font, pixelSize);
  int lineWidth = 0, lineHeight = 0;
  TTF_SizeUTF8(font, text.c_str(), &lineWidth, &lineHeight);
  const bool multiline = text.find('\n') != std::string::npos;
  // A 300 pixel line wraps at a wrapWidth of 200 but not at 400. A wrap of 0 breaks at newlines
  // only.
  const Uint32 wrap = (wrapWidth > 0 && lineWidth > wrapWidth) ? static_cast<Uint32>(wrapWidth) : 0;
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = (wrap || multiline)
                              ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrap)
                              : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!rendered) return nullptr;
  // ARGB8888 puts alpha in the top byte of each pixel, which the shift by 24 below relies on:
  // 0x80FFFFFF gives 128.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return nullptr;

  // Only the coverage is kept; the shader tints it with the label's colour.
  std::vector<uint8_t> alpha(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    // Rows go bottom-up on the GPU, so the texture's v runs up like the screen.
    uint8_t* out = alpha.data() + static_cast<size_t>(surface->h - 1 - y) * static_cast<size_t>(surface->w);
    for (int x = 0; x < surface->w; ++x) out[x] = static_cast<uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(surface);

  Entry e;
  e.texture.width = surface->w;
  e.texture.height = surface->h;
  e.lastUsed = frame_;
  SDL_FreeSurface(surface);
  glGenTextures(1, &e.texture.texture);
  glBindTexture(GL_TEXTURE_2D, e.texture.texture);
  // The coverage rows have no padding; with the default alignment of 4, a 5 pixel row would be
  // read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, e.texture.width, e.texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               alpha.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // There are no mipmaps, and GL's default minifying filter would need them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return &entries_.emplace(std::move(key), e).first->second.texture;
}

// An entry last used at frame 10 stays through frame 310 and goes when the counter reaches 311.
void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      glDeleteTextures(1, &it->second.texture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace client
