// Labels rendered with SDL2_ttf (DejaVu Sans; Bold for large type) into a shared single-channel atlas,
// kept while they are in use: a string is rendered once and drawn from the atlas every frame after, so
// the whole UI draws from one texture. Unused strings are dropped after a few seconds; their space comes
// back when the atlas fills up and is packed anew. A label too big for the atlas gets a texture of its
// own.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl/gl_api.h"

namespace platform {

struct TextTexture {
  GLuint texture = 0;
  int width = 0, height = 0;                         // in pixels
  float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;  // where it lies in the texture (v up)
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
  // Call once per frame; drops what has not been drawn for a while, and packs a full atlas anew.
  void EndFrame();

  static constexpr int kAtlasSize = 2048;

 private:
  struct Entry {
    TextTexture texture;
    bool own = false;  // a texture of its own, not a place in the atlas
    uint64_t lastUsed = 0;
  };
  struct Shelf {
    int y, height, x;
  };
  // A free w × h place in the atlas (shelf packing), or false when it is full.
  bool Place(int w, int h, int& x, int& y);
  void Drop(Entry& e);

  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
  std::unordered_map<std::string, Entry> entries_;
  uint64_t frame_ = 0;
  GLuint atlas_ = 0;
  std::vector<Shelf> shelves_;
  int atlasTop_ = 0;     // rows below are taken by shelves
  bool repack_ = false;  // the atlas filled up this frame
};

}  // namespace platform
