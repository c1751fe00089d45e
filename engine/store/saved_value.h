// One saved value as the store holds it, its canonical bytes and the checksum of its row.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SavedType : uint8_t { Int, Float, String };

// The name stored in the `type` column: "int", "float" or "string".
const char* SavedTypeName(SavedType type);
std::optional<SavedType> ParseSavedType(std::string_view name);

// Only the member that matches `type` is meaningful.
struct SavedValue {
  SavedType type = SavedType::Int;
  int32_t i = 0;
  float f = 0.0f;
  std::string s;

  static SavedValue Int(int32_t v);
  static SavedValue Float(float v);
  static SavedValue String(std::string v);
  // Same type and the same bytes: floats compare by bits, so a NaN equals itself and -0 is not 0.
  bool SameAs(const SavedValue& other) const;
};

// A float's IEEE bits as 4 little-endian bytes, and back.
std::array<unsigned char, 4> FloatBytes(float v);
float FloatFromBytes(const unsigned char* bytes);

// Int: 4 little-endian bytes; float: its 4 IEEE bytes (little-endian); string: its bytes.
std::string CanonicalBytes(const SavedValue& value);

// CRC-32 of a row: key, type name and canonical value, each preceded by its length (4 bytes, little
// endian) so that bytes cannot move from one field into the next unnoticed.
uint32_t RowChecksum(std::string_view key, const SavedValue& value);

}  // namespace engine
