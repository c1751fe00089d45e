/*
 * Saves the rendered frame as a PNG and its layout records as tab-separated text. The two
 * functions share no state and can be called separately.
 */
#include "app/client/screenshot.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "app/client/gl_api.h"
#include "app/client/png_writer.h"
#include "engine/core/log.h"

namespace client {

bool WriteScreenshot(const std::string& path, int width, int height) {
  const size_t row = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
  glFinish();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // The back buffer's content is undefined after a swap, so the call belongs between drawing and
  // swapping.
  glReadBuffer(GL_BACK);
  // Rows must be packed tightly: at width 3 a row is 9 bytes, and the default alignment of 4 would
  // pad it to 12 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  // OpenGL reads from the bottom row up; PNG starts at the top.
  std::vector<uint8_t> topDown(bottomUp.size());
  // At height 720, output row 0 comes from row 719 of the read-back.
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(height - 1 - y)),
                row, topDown.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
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
  // A failed open leaves the stream in error and turns the writes above into no-ops, so this check
  // catches it.
  if (!out) {
    engine::Log::Error("screenshot: cannot write the layout to ", path);
    return false;
  }
  return true;
}

}  // namespace client
