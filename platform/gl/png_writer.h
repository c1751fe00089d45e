// A minimal PNG encoder for screenshots: 8-bit RGB or RGBA, zlib "stored" blocks (no compression), so it
// needs no library. Big files, but a screenshot is written once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// `pixels` holds `height` rows of `width` × `channels` bytes (3 = RGB, 4 = RGBA), top row first.
std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> pixels);
// Writes the encoded file; false (and one log line) when it cannot.
bool WritePng(const std::string& path, int width, int height, int channels, std::span<const uint8_t> pixels);

// The checksums PNG and zlib use, exposed for tests.
uint32_t Crc32(std::span<const uint8_t> bytes);
uint32_t Adler32(std::span<const uint8_t> bytes);

}  // namespace platform
