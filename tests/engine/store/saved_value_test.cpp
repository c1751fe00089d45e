/*
 * Pins the byte-level rules for saved values: the CRC-32 function, the canonical bytes of a value,
 * the checksum over a key and its value, and bitwise equality. A change to any of these expected
 * bytes or checksums would make data written earlier look different from the same data written
 * now.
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

// Passing the checksum of "1234" as the third argument and then feeding "56789" must give the same
// result as one call over all nine bytes.
TEST(Crc32, ContinuesARunningChecksum) {
  const std::string whole = "123456789";
  const uint32_t first = Crc32(whole.data(), 4);
  EXPECT_EQ(Crc32(whole.data() + 4, whole.size() - 4, first), Crc32(whole.data(), whole.size()));
}

// The explicit lengths are needed because some expected strings contain zero bytes. Without the 4,
// the text for 1.0f would end at its first byte and compare as empty.
TEST(CanonicalBytes, AreLittleEndianForNumbersAndRawForStrings) {
  EXPECT_EQ(CanonicalBytes(SavedValue::Int(0x01020304)), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(CanonicalBytes(SavedValue::Int(-1)), std::string("\xff\xff\xff\xff", 4));
  EXPECT_EQ(CanonicalBytes(SavedValue::Float(1.0f)), std::string("\x00\x00\x80\x3f", 4));
  EXPECT_EQ(CanonicalBytes(SavedValue::String(std::string("a\0b", 3))), std::string("a\0b", 3));
}

// Joining key and value alone is not enough: "ab" + "c" and "a" + "bc" both spell "abc". The type
// has to count as well, since Int(0x64636261) is stored little-endian as 61 62 63 64, the same
// bytes as "abcd".
TEST(RowChecksum, TellsApartRowsWhoseFieldsRunTogether) {
  struct Pair {
    const char* what;
    std::string keyA;
    SavedValue a;
    std::string keyB;
    SavedValue b;
  };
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

// This differs from the == operator in both directions: a NaN matches itself when its bits are
// equal, while 0.0f and -0.0f differ by their sign bit.
TEST(SavedValue, SameAsComparesFloatsByTheirBits) {
  const float nan = std::bit_cast<float>(0x7fc00001u);
  EXPECT_TRUE(SavedValue::Float(nan).SameAs(SavedValue::Float(nan)));
  EXPECT_FALSE(SavedValue::Float(0.0f).SameAs(SavedValue::Float(-0.0f)));
  EXPECT_FALSE(SavedValue::Int(0).SameAs(SavedValue::Float(0.0f)));
}

}  // namespace
}  // namespace engine
