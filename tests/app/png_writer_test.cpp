/*
 * Checks the PNG encoder against fixed bytes and by decoding its output again. The decoder calls
 * the same platform checksum functions as the code under test, so a mistake in them could cancel
 * out in the round trip; the known checksum values guard against that.
 */
#include "platform/gl/png_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "png_reader.h"

namespace {

// The span only borrows the string's bytes; the temporaries passed below live until their whole
// expression ends.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(PngWriter, ChecksumsMatchTheirPublishedValues) {
  EXPECT_EQ(platform::Crc32(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(platform::Crc32(Bytes("IEND")), 0xAE426082u);
  EXPECT_EQ(platform::Adler32(Bytes("Wikipedia")), 0x11E60398u);
  EXPECT_EQ(platform::Adler32({}), 1u);
}

TEST(PngWriter, StartsWithTheSignatureAndHeader) {
  const std::vector<uint8_t> pixels(2 * 3 * 3, 7);
  const std::vector<uint8_t> png = platform::EncodePng(2, 3, 3, pixels);
  // After the signature come the IHDR length 13, width 2, height 3, 8 bits per channel and colour
  // type 2 (RGB).
  const std::vector<uint8_t> head = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                                     'R',  0,   0,   0,   2,    0,    0,    0,    3, 8, 2, 0,  0,   0};
  ASSERT_GE(png.size(), head.size());
  EXPECT_TRUE(std::equal(head.begin(), head.end(), png.begin()));
}

TEST(PngWriter, RoundTripsThroughADecoder) {
  // A stored block holds at most 65535 bytes, and 257x129 RGB already takes (771 + 1) * 129 =
  // 99588.
  const struct {
    int width, height, channels;
  } cases[] = {{1, 1, 3}, {3, 2, 4}, {257, 129, 3}, {300, 100, 4}};  // the last two need several blocks
  for (const auto& c : cases) {
    std::vector<uint8_t> pixels(static_cast<size_t>(c.width * c.height * c.channels));
    // The i / 7 term keeps the pattern from repeating every 256 bytes, so misplaced data is
    // noticed.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 37 + i / 7) & 0xFF);
    std::string why;
    const auto decoded =
        client_test::DecodePng(platform::EncodePng(c.width, c.height, c.channels, pixels), &why);
    ASSERT_TRUE(decoded) << c.width << "x" << c.height << ": " << why;
    EXPECT_EQ(decoded->width, c.width);
    EXPECT_EQ(decoded->height, c.height);
    EXPECT_EQ(decoded->channels, c.channels);
    EXPECT_EQ(decoded->pixels, pixels) << c.width << "x" << c.height;
  }
}

TEST(PngWriter, ReportsAFileItCannotWrite) {
  const std::vector<uint8_t> pixels(3, 0);
  EXPECT_FALSE(platform::WritePng("/nonexistent-folder/shot.png", 1, 1, 3, pixels));
}

}  // namespace
