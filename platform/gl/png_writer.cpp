/*
 * Encodes pixels as a PNG in memory and writes it to disk. EncodePng puts a filter byte before
 * each row, wraps the result in an uncompressed zlib stream and frames it in chunks, each with its
 * own CRC; WritePng saves those bytes. The functions share no state except the CRC table, which is
 * built on first use.
 */
#include "platform/gl/png_writer.h"

#include <array>
#include <cassert>
#include <fstream>

#include "engine/core/log.h"

namespace platform {

namespace {

// Entry n is the CRC remainder of the single byte n, lowest bit first. For n = 128 seven shifts
// bring the bit down to 1 and the eighth step yields 0xEDB88320.
const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// Most significant byte first, as PNG and the zlib checksum need: 258 is written as 0, 0, 1, 2.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // An index rather than an iterator, since the inserts may reallocate. The CRC covers type and
  // data but not the length before them.
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(std::span(out).subspan(typeAt)));
}

// A zlib stream of stored deflate blocks (each at most 65535 bytes).
std::vector<uint8_t> ZlibStored(std::span<const uint8_t> raw) {
  std::vector<uint8_t> z{0x78, 0x01};
  size_t at = 0;
  // The body runs at least once, so empty input still yields a final block of length 0. 70000
  // bytes become blocks of 65535 and 4465, and only the second carries the last-block flag.
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    const bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    // Block lengths are little-endian and followed by their complement: 4465 gives 71 11 8E EE in
    // hex.
    z.push_back(static_cast<uint8_t>(n & 0xFF));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n & 0xFF));
    z.push_back(static_cast<uint8_t>((~n >> 8) & 0xFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
             raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  PutU32(z, Adler32(raw));
  return z;
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes) {
  // Starting from all ones makes leading zero bytes count; empty input gives 0.
  uint32_t c = 0xFFFFFFFFu;
  for (uint8_t b : bytes) c = CrcTable()[(c ^ b) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(std::span<const uint8_t> bytes) {
  uint32_t a = 1, b = 0;
  for (uint8_t v : bytes) {
    // Reducing at each step keeps both sums within 16 bits. The single byte 97 gives a = 98 and b
    // = 98, hence 0x00620062.
    a = (a + v) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> pixels) {
  assert((channels == 3 || channels == 4) && "PNG screenshots are RGB or RGBA");
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
  // A shorter buffer would make the row subspans below run past its end, and builds with NDEBUG
  // drop this check.
  assert(pixels.size() == rowBytes * static_cast<size_t>(height) && "pixel buffer does not match the size");

  // Every row starts with filter type 0 (none).
  std::vector<uint8_t> raw;
  // One extra byte per row for the filter type: 2 x 2 RGB pixels need (6 + 1) * 2 = 14 bytes.
  raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto row = pixels.subspan(static_cast<size_t>(y) * rowBytes, rowBytes);
    raw.insert(raw.end(), row.begin(), row.end());
  }

  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  // 8 bits per channel, colour type 6 for RGBA or 2 for RGB, then default compression and
  // filtering, and no interlacing.
  header.insert(header.end(), {8, static_cast<uint8_t>(channels == 4 ? 6 : 2), 0, 0, 0});
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", ZlibStored(raw));
  Chunk(png, "IEND", {});
  return png;
}

bool WritePng(const std::string& path, int width, int height, int channels, std::span<const uint8_t> pixels) {
  const std::vector<uint8_t> png = EncodePng(width, height, channels, pixels);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // A failed open leaves the stream in its failed state, so this one test catches both open and
  // write errors.
  if (!file) {
    engine::Log::Error("screenshot: cannot write ", path);
    return false;
  }
  return true;
}

}  // namespace platform
