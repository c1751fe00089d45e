/*
 * Saves what a frame looked like and where its parts were drawn. WriteScreenshot copies the back
 * buffer into memory, turns it the right way up without alpha and hands it to the PNG writer;
 * WriteLayout writes the matching records as text. Both return false on failure.
 */
#include "platform/gl/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "platform/gl/gl_api.h"
#include "platform/gl/png_writer.h"

namespace platform {

bool WriteScreenshot(const std::string& path, int width, int height) {
  // RGBA bytes is the one read format every OpenGL ES 3.0 driver must take; the PNG keeps RGB.
  const size_t readRow = static_cast<size_t>(width) * 4, row = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> bottomUp(readRow * static_cast<size_t>(height));
  glFinish();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // RGBA rows are multiples of 4 bytes, so this alignment adds no padding and rows lie exactly
  // readRow apart.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // OpenGL reads from the bottom row up; PNG starts at the top.
  std::vector<uint8_t> topDown(row * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // With height 3, output row 0 comes from row 2 of the read buffer.
    const uint8_t* from = bottomUp.data() + readRow * static_cast<size_t>(height - 1 - y);
    uint8_t* to = topDown.data() + row * static_cast<size_t>(y);
    for (int x = 0; x < width; ++x, from += 4, to += 3) std::copy_n(from, 3, to);
  }
  return WritePng(path, width, height, 3, topDown);
}

bool WriteLayout(const std::string& path, const FrameLayout& layout) {
  std::ofstream out(path, std::ios::trunc);
  out << "screen\t" << layout.width << '\t' << layout.height << '\n';
  for (const LayoutRecord& r : layout.records) {
    char rect[128];
    std::snprintf(rect, sizeof rect, "%.1f\t%.1f\t%.1f\t%.1f", r.rect.x, r.rect.y, r.rect.width,
                  r.rect.height);
    out << r.kind << '\t' << r.path << '\t' << rect;
    // The kind decides the extra columns; a model record ends after its rectangle.
    if (r.kind == "image") {
      char color[96];
      std::snprintf(color, sizeof color, "\t%.3f\t%.3f\t%.3f\t%.3f", r.color.r, r.color.g, r.color.b,
                    r.color.a);
      out << color;
    } else if (r.kind == "text") {
      out << '\t' << r.text;
    }
    out << '\n';
  }
  // A stream stays failed once an operation fails, so this one test also catches a file that did
  // not open.
  if (!out) {
    engine::Log::Error("screenshot: cannot write the layout to ", path);
    return false;
  }
  return true;
}

}  // namespace platform
