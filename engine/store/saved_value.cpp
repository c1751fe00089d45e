/*
 * Turns typed values into bytes of a fixed order and sums a row from them, so the result does not
 * depend on the host's byte order. RowChecksum covers the key, the type name and the same value
 * bytes that CanonicalBytes returns; a change to either function's layout must be made in both.
 */
#include "engine/store/saved_value.h"

#include <algorithm>
#include <bit>

#include "engine/store/crc32.h"

namespace engine {

namespace {
std::array<unsigned char, 4> LittleEndian(uint32_t v) {
  return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
}

// The length goes in before the bytes to mark where a field ends: without it, "ab" then "c" would
// sum like "a" then "bc".
uint32_t CrcField(uint32_t running, std::string_view bytes) {
  const auto length = LittleEndian(static_cast<uint32_t>(bytes.size()));
  running = Crc32(length.data(), length.size(), running);
  return Crc32(bytes.data(), bytes.size(), running);
}
}  // namespace

// RowChecksum sums this name too, so changing one changes the checksum of every row of that type.
const char* SavedTypeName(SavedType type) {
  switch (type) {
    case SavedType::Int:
      return "int";
    case SavedType::Float:
      return "float";
    case SavedType::String:
      return "string";
  }
  return "?";
}

std::optional<SavedType> ParseSavedType(std::string_view name) {
  if (name == "int") return SavedType::Int;
  if (name == "float") return SavedType::Float;
  if (name == "string") return SavedType::String;
  return std::nullopt;
}

SavedValue SavedValue::Int(int32_t v) {
  SavedValue out;
  out.type = SavedType::Int;
  out.i = v;
  return out;
}

SavedValue SavedValue::Float(float v) {
  SavedValue out;
  out.type = SavedType::Float;
  out.f = v;
  return out;
}

SavedValue SavedValue::String(std::string v) {
  SavedValue out;
  out.type = SavedType::String;
  out.s = std::move(v);
  return out;
}

bool SavedValue::SameAs(const SavedValue& other) const {
  if (type != other.type) return false;
  switch (type) {
    case SavedType::Int:
      return i == other.i;
    case SavedType::Float:
      // Compares bits: a NaN matches an identical NaN, and 0.0 differs from -0.0, both unlike
      // `==`.
      return std::bit_cast<uint32_t>(f) == std::bit_cast<uint32_t>(other.f);
    case SavedType::String:
      return s == other.s;
  }
  return false;
}

std::array<unsigned char, 4> FloatBytes(float v) { return LittleEndian(std::bit_cast<uint32_t>(v)); }

float FloatFromBytes(const unsigned char* b) {
  // Widened before shifting, as a high byte of 0x80 or more would not fit a signed int. Bytes 00
  // 00 80 3F give 0x3F800000, which is 1.0f.
  const uint32_t bits = uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
  return std::bit_cast<float>(bits);
}

std::string CanonicalBytes(const SavedValue& value) {
  std::array<unsigned char, 4> four{};
  switch (value.type) {
    case SavedType::Int:
      four = LittleEndian(static_cast<uint32_t>(value.i));
      break;
    case SavedType::Float:
      four = FloatBytes(value.f);
      break;
    case SavedType::String:
      return value.s;
  }
  return std::string(four.begin(), four.end());
}

uint32_t RowChecksum(std::string_view key, const SavedValue& value) {
  std::array<unsigned char, 4> number{};
  std::string_view canonical = value.s;
  if (value.type != SavedType::String) {
    number =
        value.type == SavedType::Int ? LittleEndian(static_cast<uint32_t>(value.i)) : FloatBytes(value.f);
    // A view into `number`, which is declared outside this block because the view is read below.
    canonical = {reinterpret_cast<const char*>(number.data()), number.size()};
  }
  const std::string_view fields[] = {key, SavedTypeName(value.type), canonical};
  // Most rows are a short key and four bytes: laid out once and checksummed in one pass, they cost a
  // commit far less than six short runs.
  std::array<unsigned char, 96> row;
  size_t size = 0;
  for (std::string_view f : fields) size += 4 + f.size();
  // Key "coins" with an int takes 9 + 7 + 8 = 24 bytes and fits; a longer row than the buffer is
  // summed field by field. Both paths must feed the same bytes in the same order.
  if (size > row.size()) {
    uint32_t crc = 0;
    for (std::string_view f : fields) crc = CrcField(crc, f);
    return crc;
  }
  unsigned char* at = row.data();
  for (std::string_view f : fields) {
    const auto length = LittleEndian(static_cast<uint32_t>(f.size()));
    at = std::copy(length.begin(), length.end(), at);
    at = std::copy(f.begin(), f.end(), at);
  }
  // Only the first `size` bytes of `row` were filled; the rest is uninitialised.
  return Crc32(row.data(), size);
}

}  // namespace engine
