/*
 * Pins down the bytes and checksums behind a saved row. Crc32 is held against known values,
 * against itself run in two steps and against a slow bitwise version. RowChecksum and
 * CanonicalBytes are held against fixed results, since a change in either would no longer fit the
 * saves already on disk. The last test settles when two values count as the same.
 */
#include "engine/store/saved_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "engine/store/crc32.h"

namespace engine {
namespace {

TEST(Crc32, MatchesTheStandardCheckValues) {
  struct Case {
    std::string text;
    uint32_t crc;
  };
  const Case cases[] = {
      {"", 0x00000000u},
      {"a", 0xE8B7BE43u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
  };
  for (const Case& c : cases) EXPECT_EQ(Crc32(c.text.data(), c.text.size()), c.crc) << '"' << c.text << '"';
}

TEST(Crc32, ContinuesARunningChecksum) {
  const std::string whole = "123456789";
  const uint32_t first = Crc32(whole.data(), 4);
  // The first part's finished checksum goes in as the third argument, so a caller can chain parts
  // without handling any inner state.
  EXPECT_EQ(Crc32(whole.data() + 4, whole.size() - 4, first), Crc32(whole.data(), whole.size()));
}

// Bit by bit, the definition itself: the fast table-driven code must agree at every length and start.
uint32_t BitwiseCrc32(const unsigned char* p, size_t size) {
  // The register starts with all bits set and is inverted on return, so an input of no bytes gives
  // 0. It shifts right, taking the lowest bit of each byte first.
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return ~c;
}

TEST(Crc32, AgreesWithTheBitwiseDefinitionAtEveryLengthAndAlignment) {
  unsigned char bytes[64];
  for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>(i * 37 + 11);
  // Eight starts in a row meet every remainder of an address modulo 8, wherever the array itself
  // lies.
  for (size_t start = 0; start < 8; ++start)
    for (size_t size = 0; start + size <= sizeof bytes; ++size)
      ASSERT_EQ(Crc32(bytes + start, size), BitwiseCrc32(bytes + start, size)) << start << "+" << size;
}

// Rows written by earlier builds must keep verifying: these are checksums such builds stored.
TEST(RowChecksum, StaysWhatEarlierSavesHold) {
  EXPECT_EQ(RowChecksum("Character3Level", SavedValue::Int(42)), 0x08485585u);
  EXPECT_EQ(RowChecksum("SoundSlider", SavedValue::Float(0.5f)), 0x795F5EE0u);
  EXPECT_EQ(RowChecksum("NamePlayer", SavedValue::String("PLAYER#12345")), 0x5054B45Cu);
  EXPECT_EQ(RowChecksum("", SavedValue::String("")), 0xC65F7215u);
  EXPECT_EQ(RowChecksum("Character3Note", SavedValue::String(std::string(200, 'q'))), 0x21770EFCu);
  EXPECT_EQ(RowChecksum(std::string(150, 'k'), SavedValue::String(std::string(300, 'v'))), 0x705DA829u);
}

TEST(CanonicalBytes, AreLittleEndianForNumbersAndRawForStrings) {
  EXPECT_EQ(CanonicalBytes(SavedValue::Int(0x01020304)), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(CanonicalBytes(SavedValue::Int(-1)), std::string("\xff\xff\xff\xff", 4));
  // 1.0f has the bits 0x3F800000, written lowest byte first. The length 4 must be given because
  // the literal begins with a nul, where a plain string would end.
  EXPECT_EQ(CanonicalBytes(SavedValue::Float(1.0f)), std::string("\x00\x00\x80\x3f", 4));
  EXPECT_EQ(CanonicalBytes(SavedValue::String(std::string("a\0b", 3))), std::string("a\0b", 3));
}

TEST(RowChecksum, TellsApartRowsWhoseFieldsRunTogether) {
  struct Pair {
    const char* what;
    std::string keyA;
    SavedValue a;
    std::string keyB;
    SavedValue b;
  };
  // In the first pair key and value join to "abc" on both sides, so the checksum must depend on
  // where the key ends. It must depend on the type as well: 0x64636261 is laid out as 61 62 63 64,
  // the very bytes of "abcd".
  const Pair pairs[] = {
      {"bytes moved from value to key", "ab", SavedValue::String("c"), "a", SavedValue::String("bc")},
      {"empty key against empty value", "", SavedValue::String("x"), "x", SavedValue::String("")},
      // Same four value bytes, another type.
      {"int and float with equal bits", "k", SavedValue::Int(1), "k",
       SavedValue::Float(std::bit_cast<float>(1))},
      {"string spelling an int's bytes", "k", SavedValue::Int(0x64636261), "k", SavedValue::String("abcd")},
      {"one value bit", "k", SavedValue::Int(6), "k", SavedValue::Int(7)},
  };
  for (const Pair& p : pairs) EXPECT_NE(RowChecksum(p.keyA, p.a), RowChecksum(p.keyB, p.b)) << p.what;
}

TEST(SavedValue, SameAsComparesFloatsByTheirBits) {
  const float nan = std::bit_cast<float>(0x7fc00001u);
  // Under == this NaN would differ from itself and look like a change at every write, while 0.0
  // and -0.0 would pass as equal.
  EXPECT_TRUE(SavedValue::Float(nan).SameAs(SavedValue::Float(nan)));
  EXPECT_FALSE(SavedValue::Float(0.0f).SameAs(SavedValue::Float(-0.0f)));
  EXPECT_FALSE(SavedValue::Int(0).SameAs(SavedValue::Float(0.0f)));
}

}  // namespace
}  // namespace engine
