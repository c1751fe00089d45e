// Text boxes: focus by pointer, typing from the frame's text, limits, and the end of an edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using namespace engine;

// The fixture places the field at x 100 to 500, y 100 to 160, with a button well above it as
// somewhere else to press. Each end of an edit is recorded in ended with the text it delivered.
class InputFieldTest : public engine::testing::UITest {
 protected:
  InputFieldTest() {
    field = Widget("Name", canvas, {100, 100, 400, 60})->AddComponent<InputField>();
    field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    Widget("Ok", canvas, {100, 300, 200, 60})->AddComponent<Button>();
  }
  void Type(const std::string& text) {
    Input::QueueText(text);
    Frame();
  }
  // Press and release are queued for the same frame, so a key must count even if it is already up
  // when the frame runs.
  void Press(KeyCode key) {
    Input::QueueKey(key, true);
    Input::QueueKey(key, false);
    Frame();
  }

  InputField* field;
  std::vector<std::string> ended;
  const Vector2 onField{150, 130};
  const Vector2 onOk{150, 330};
};

TEST_F(InputFieldTest, TypingNeedsTheFocus) {
  // Text typed without focus is discarded, not held back: it does not show up after the later tap
  // either.
  Type("lost");
  EXPECT_EQ(field->text, "");
  Tap(onField);
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(ui->focusedInputField(), field);
  Type("Kai");
  Type("ro");
  Press(KeyCode::Backspace);
  EXPECT_EQ(field->text, "Kair");
}

TEST_F(InputFieldTest, ReturnEndsTheEdit) {
  Tap(onField);
  Type("Mira");
  Press(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Mira"}));
  // The edit is over, so this letter must not be added to "Mira".
  Type("x");
  EXPECT_EQ(field->text, "Mira");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
  Tap(onField);
  Type("Jo");
  Tap(onOk);
  EXPECT_EQ(ended, (std::vector<std::string>{"Jo"}));
  EXPECT_EQ(ui->focusedInputField(), nullptr);
}

TEST_F(InputFieldTest, LimitCountsUtf16UnitsAndBackspaceRemovesWholeCharacters) {
  field->characterLimit = 4;
  Tap(onField);
  // The emoji takes two units, so "ab" plus the emoji fills the limit of 4 and "cd" is dropped.
  // One Backspace then removes all four of its UTF-8 bytes. The literal is split because "cd"
  // directly after \x80 would be read as more hex digits.
  Type(
      "ab\xF0\x9F\x98\x80"  // a, b, an emoji of two UTF-16 units
      "cd");
  EXPECT_EQ(field->text, "ab\xF0\x9F\x98\x80");
  Press(KeyCode::Backspace);
  EXPECT_EQ(field->text, "ab");
}

// Showing the field again does not bring the focus back, and unlike Return or a press elsewhere,
// hiding it does not call onEndEdit.
TEST_F(InputFieldTest, HidingDropsTheFocusQuietly) {
  Tap(onField);
  field->gameObject()->SetActive(false);
  field->gameObject()->SetActive(true);
  Type("x");
  EXPECT_EQ(field->text, "");
  EXPECT_TRUE(ended.empty());
}

}  // namespace
