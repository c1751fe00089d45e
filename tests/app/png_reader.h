// A tiny PNG reader for the tests: reads what our own encoder writes (8-bit RGB / RGBA, zlib stored
// blocks, filter 0), checking every chunk CRC and the Adler checksum on the way.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/gl/png_writer.h"

namespace client_test {

// Pixels are packed without padding, so a pixel starts at (y * width + x) * channels: in a picture
// 3 wide with 4 channels, x = 1, y = 1 is byte 16. The caller keeps x and y inside the picture, as
// at() does not check them.
struct Picture {
  int width = 0, height = 0, channels = 0;
  std::vector<uint8_t> pixels;  // top row first
  const uint8_t* at(int x, int y) const {
    return pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                               static_cast<size_t>(channels);
  }
};

// PNG stores its numbers with the highest byte first. The caller makes sure that four bytes are
// there from `at` on.
inline uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Empty with `why` set when the bytes are not such a PNG.
inline std::optional<Picture> DecodePng(const std::vector<uint8_t>& png, std::string* why = nullptr) {
  auto fail = [&](const char* reason) -> std::optional<Picture> {
    if (why) *why = reason;
    return std::nullopt;
  };
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 8 || !std::equal(kSignature, kSignature + 8, png.begin())) return fail("no PNG signature");
  Picture pic;
  std::vector<uint8_t> zlib;
  bool ended = false;
  // A chunk is 12 bytes besides its data: length, type and CRC, four each. Leftovers shorter than
  // that end the loop and show up as a missing IEND, while bytes after IEND are ignored.
  for (size_t at = 8; at + 12 <= png.size() && !ended;) {
    const uint32_t length = ReadU32(png, at);
    if (at + 12 + length > png.size()) return fail("chunk runs past the end");
    const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    // The CRC covers the type and the data but not the length field, hence the start at +4 and the
    // size length + 4.
    const std::span<const uint8_t> typed(png.data() + at + 4, length + 4);
    if (platform::Crc32(typed) != ReadU32(png, at + 8 + length)) return fail("chunk CRC mismatch");
    const uint8_t* data = png.data() + at + 8;
    if (type == "IHDR") {
      pic.width = static_cast<int>(ReadU32(png, at + 8));
      pic.height = static_cast<int>(ReadU32(png, at + 12));
      if (data[8] != 8) return fail("not 8 bits per channel");
      // Colour type 6 is RGBA and 2 is RGB; everything else becomes 0, which the next line
      // rejects.
      pic.channels = data[9] == 6 ? 4 : data[9] == 2 ? 3 : 0;
      if (!pic.channels) return fail("not RGB or RGBA");
    } else if (type == "IDAT") {
      // The IDAT chunks together form one zlib stream whose blocks may cross chunk borders, so
      // decoding waits until they are joined.
      zlib.insert(zlib.end(), data, data + length);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (!ended) return fail("no IEND");
  // Six bytes are the two of the header and the four of the Adler checksum. Read as one big-endian
  // number, a valid header is a multiple of 31.
  if (zlib.size() < 6 || (zlib[0] * 256 + zlib[1]) % 31 != 0) return fail("bad zlib header");
  std::vector<uint8_t> raw;
  size_t at = 2;
  for (bool last = false; !last;) {
    if (at + 5 > zlib.size()) return fail("truncated deflate block");
    last = zlib[at] & 1;
    // Above the final-block bit come two type bits, 0 for stored, and then padding, which has to
    // be zero here too.
    if ((zlib[at] >> 1) != 0) return fail("not a stored block");
    // Unlike the chunk fields, the block length is low byte first and is followed by its
    // complement: 0A 00 (10 bytes) must come with F5 FF.
    const unsigned n = zlib[at + 1] | (zlib[at + 2] << 8);
    const unsigned check = zlib[at + 3] | (zlib[at + 4] << 8);
    if ((n ^ 0xFFFFu) != check) return fail("stored block length check");
    at += 5;
    if (at + n > zlib.size()) return fail("stored block runs past the end");
    raw.insert(raw.end(), zlib.begin() + static_cast<std::ptrdiff_t>(at),
               zlib.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  }
  if (at + 4 > zlib.size() || ReadU32(zlib, at) != platform::Adler32(raw)) return fail("Adler-32 mismatch");
  const size_t row = static_cast<size_t>(pic.width) * static_cast<size_t>(pic.channels);
  // Each row carries one filter byte in front, so 3x2 RGBA needs (12 + 1) * 2 = 26 bytes.
  if (raw.size() != (row + 1) * static_cast<size_t>(pic.height)) return fail("wrong amount of image data");
  for (int y = 0; y < pic.height; ++y) {
    const size_t start = static_cast<size_t>(y) * (row + 1);
    if (raw[start] != 0) return fail("row filter other than none");
    pic.pixels.insert(pic.pixels.end(), raw.begin() + static_cast<std::ptrdiff_t>(start + 1),
                      raw.begin() + static_cast<std::ptrdiff_t>(start + 1 + row));
  }
  return pic;
}

// A file that cannot be opened yields no bytes, so it is reported as "no file" just like an empty
// one.
inline std::optional<Picture> ReadPng(const std::string& path, std::string* why = nullptr) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    if (why) *why = "no file";
    return std::nullopt;
  }
  return DecodePng(bytes, why);
}

}  // namespace client_test
