// Labels rendered with SDL2_ttf (DejaVu Sans; Bold for large type) into single-channel textures, kept
// while they are in use: a string is rendered once and drawn from its texture every frame after.
// Unused strings are dropped after a few seconds.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "app/client/gl_api.h"

namespace client {

struct TextTexture {
  GLuint texture = 0;
  int width = 0, height = 0;
};

enum class TextAlign { Left, Center, Right };

class TextCache {
 public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // Canvas sizes from this up are set in bold.
  static constexpr int kBoldFromSize = 40;

  TextCache() = default;
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // False (and one log line) when the fonts cannot be opened; text is then not drawn.
  bool Init();
  // The texture of `text` at `pixelSize`, wrapped to `wrapWidth` pixels when wider (0: never), lines
  // aligned as given. Null for empty text or without fonts.
  const TextTexture* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align);
  // Call once per frame; drops what has not been drawn for a while.
  void EndFrame();

 private:
  struct Entry {
    TextTexture texture;
    uint64_t lastUsed = 0;
  };
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
  std::unordered_map<std::string, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace client
