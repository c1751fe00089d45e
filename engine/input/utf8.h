// UTF-8 helpers for typed text.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Decodes `text` into code points; false (and `out` unspecified) when it is not valid UTF-8.
bool DecodeUtf8(std::string_view text, std::u32string& out);
void AppendUtf8(std::string& out, char32_t codePoint);
// Length in UTF-16 code units: how the game counts characters of a name.
int Utf16Length(std::u32string_view codePoints);

}  // namespace engine
