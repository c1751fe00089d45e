#include "engine/store/crc32.h"

#include <array>

namespace engine {

namespace {
// Slicing by 8: table k gives the CRC of a byte followed by k zero bytes, so eight bytes take eight
// independent look-ups instead of a chain of eight. Every commit checksums each row it writes.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
  Tables t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][n] = c;
  }
  for (size_t k = 1; k < t.size(); ++k)
    for (size_t n = 0; n < 256; ++n) t[k][n] = t[0][t[k - 1][n] & 0xFFu] ^ (t[k - 1][n] >> 8);
  return t;
}
constexpr Tables kTables = MakeTables();

uint32_t LoadLittleEndian(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
}  // namespace

uint32_t Crc32(const void* data, size_t size, uint32_t running) {
  const auto* p = static_cast<const unsigned char*>(data);
  uint32_t c = ~running;
  for (; size >= 8; size -= 8, p += 8) {
    const uint32_t low = c ^ LoadLittleEndian(p), high = LoadLittleEndian(p + 4);
    c = kTables[7][low & 0xFFu] ^ kTables[6][(low >> 8) & 0xFFu] ^ kTables[5][(low >> 16) & 0xFFu] ^
        kTables[4][low >> 24] ^ kTables[3][high & 0xFFu] ^ kTables[2][(high >> 8) & 0xFFu] ^
        kTables[1][(high >> 16) & 0xFFu] ^ kTables[0][high >> 24];
  }
  for (; size > 0; --size, ++p) c = kTables[0][(c ^ *p) & 0xFFu] ^ (c >> 8);
  return ~c;
}

}  // namespace engine
