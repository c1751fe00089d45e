/*
 * Edits the UTF-8 text by decoding it to code points, changing the end of that sequence and
 * encoding it again, so a multi-byte character is added or removed whole.
 */
#include "engine/ui/input_field.h"

#include "engine/core/log.h"
#include "engine/input/utf8.h"

namespace engine {

void InputField::Type(const std::string& utf8) {
  std::u32string current, typed;
  if (!DecodeUtf8(text, current) || !DecodeUtf8(utf8, typed)) {
    Log::Warning("input field '", name(), "': text is not UTF-8; typing ignored");
    return;
  }
  const std::u32string before = current;
  for (char32_t cp : typed) {
    current.push_back(cp);
    // The limit counts UTF-16 units: with 1 unit left, an emoji needing 2 is popped and the rest
    // of the input is dropped.
    if (characterLimit > 0 && Utf16Length(current) > characterLimit) {
      current.pop_back();
      break;
    }
  }
  if (current == before) return;
  text.clear();
  for (char32_t cp : current) AppendUtf8(text, cp);
  const std::string copy = text;  // a listener may edit `text`
  onValueChanged.Invoke(copy);
}

void InputField::DeleteBackward() {
  std::u32string current;
  if (!DecodeUtf8(text, current) || current.empty()) return;
  current.pop_back();
  text.clear();
  for (char32_t cp : current) AppendUtf8(text, cp);
  const std::string copy = text;
  onValueChanged.Invoke(copy);
}

void InputField::EndEdit() {
  // Cleared before the listeners run, so isFocused() is already false inside onEndEdit.
  focused_ = false;
  const std::string copy = text;
  onEndEdit.Invoke(copy);
}

}  // namespace engine
