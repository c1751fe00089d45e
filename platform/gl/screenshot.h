// --screenshot: the picture of a frame as a PNG, and optionally a layout file listing where that frame
// drew its widgets and animated models, so a test can check the picture against the scene.
//
// Layout file, one tab-separated record per line, pixel rectangles in the PNG's coordinates (origin
// top-left, y down):
//   screen  <width> <height>
//   image   <object path> <x> <y> <w> <h> <r> <g> <b> <a>     (colour 0..1 as drawn, sprite tint included)
//   text    <object path> <x> <y> <w> <h> <text>
//   model   <object path> <x> <y> <w> <h>                     (bounds of an animated model's shapes)
#pragma once

#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/ui/rect.h"

namespace platform {

struct LayoutRecord {
  std::string kind;  // "image", "text" or "model"
  std::string path;
  engine::Rect rect;  // PNG pixels
  engine::Color color;
  std::string text;
};

struct FrameLayout {
  int width = 0, height = 0;
  std::vector<LayoutRecord> records;
};

// Reads the window's back buffer (call before the swap) and writes it as an RGB PNG.
bool WriteScreenshot(const std::string& path, int width, int height);
bool WriteLayout(const std::string& path, const FrameLayout& layout);

}  // namespace platform
