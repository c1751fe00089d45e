// InputField: a one-line text box. A pointer down on it gives it the focus; while focused it takes the
// text typed on the keyboard (Backspace deletes, Return ends the edit). Losing the focus (Return, or a
// pointer down elsewhere) runs onEndEdit with the text. Hiding it drops the focus without onEndEdit.
#pragma once

#include <string>

#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_event.h"

namespace engine {

class InputField : public Behaviour<InputField, PointerHandler> {
 public:
  std::string text;  // UTF-8
  // Most characters typing may reach, in UTF-16 code units as the game counts them; 0 is no limit.
  int characterLimit = 0;
  bool interactable = true;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  bool isFocused() const { return focused_; }

  // Typing while focused; the UISystem feeds these from the frame's input.
  void Type(const std::string& utf8);
  void DeleteBackward();

  void OnDisable() override { focused_ = false; }

 private:
  friend class UISystem;
  void Focus() { focused_ = true; }
  void EndEdit();

  bool focused_ = false;
};

}  // namespace engine
