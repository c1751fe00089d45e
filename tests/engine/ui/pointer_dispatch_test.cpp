// Delivering pointer-down, pointer-up and click, and handlers that change the tree while called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using namespace engine;

// The button carries both PointerEvents and Button, so one press feeds the press lists and the
// click. The log gathers what ran, in order, and the fixture's own listeners already write "click"
// and "other.click" to it.
class PointerDispatch : public engine::testing::UITest {
 protected:
  PointerDispatch() {
    panel = Widget("Panel", canvas, {0, 0, 800, 600});
    button = Widget("Button", panel, {100, 100, 200, 100});
    events = button->AddComponent<PointerEvents>();
    click = button->AddComponent<Button>();
    other = Widget("Other", panel, {400, 100, 200, 100});
    other->AddComponent<Button>()->onClick.AddListener([this] { log.push_back("other.click"); });
    click->onClick.AddListener([this] { log.push_back("click"); });
  }

  GameObject* panel;
  GameObject* button;
  GameObject* other;
  PointerEvents* events;
  Button* click;
  std::vector<std::string> log;
  const Vector2 onButton{150, 150};
  const Vector2 onOther{450, 150};
  const Vector2 offEverything{1500, 900};
};

// Order is part of the contract here: listeners run as added, and the release list finishes before
// the click is sent.
TEST_F(PointerDispatch, DownAndUpListsRunInTheOrderTheyWereAdded) {
  for (const char* name : {"down.a", "down.b", "down.c"})
    events->onPointerDown.AddListener([this, name] { log.push_back(name); });
  for (const char* name : {"up.a", "up.b"})
    events->onPointerUp.AddListener([this, name] { log.push_back(name); });
  Down(onButton);
  EXPECT_EQ(log, (std::vector<std::string>{"down.a", "down.b", "down.c"}));
  Up(onButton);
  EXPECT_EQ(log, (std::vector<std::string>{"down.a", "down.b", "down.c", "up.a", "up.b", "click"}));
}

// A press point, a release point and the exact log expected from them. Only the first button's
// release list and the two clicks are logged, so an empty list means that neither button clicked
// and the first got no release.
struct ClickCase {
  const char* name;
  Vector2 down, up;
  std::vector<std::string> expected;
};

// The button spans x 100 to 300 and y 100 to 200, so (290, 190) is still on it and a drag within
// its bounds keeps the click. A release goes to the object that was pressed, wherever the pointer
// ends. That is why sliding off still logs "up", and why a press that began on the other button
// logs nothing here.
const ClickCase kClickCases[] = {
    {"DownAndUpOnTheButton", {150, 150}, {290, 190}, {"up", "click"}},
    {"UpAfterSlidingOff", {150, 150}, {1500, 900}, {"up"}},
    {"UpAfterSlidingOntoAnotherButton", {150, 150}, {450, 150}, {"up"}},
    {"DownElsewhereUpOnTheButton", {450, 150}, {150, 150}, {}},
};

class Clicks : public PointerDispatch, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Clicks, ClickOnlyWhenDownAndUpOnTheSameButton) {
  events->onPointerUp.AddListener([this] { log.push_back("up"); });
  Down(GetParam().down);
  Move(GetParam().up);
  Up(GetParam().up);
  EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Clicks, Clicks, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The interactable flag belongs to Button and stops its click only; PointerEvents on the same
// object does not depend on it.
TEST_F(PointerDispatch, NonInteractableButtonDoesNotClickButItsPressListsStillRun) {
  click->interactable = false;
  events->onPointerDown.AddListener([this] { log.push_back("down"); });
  Tap(onButton);
  EXPECT_EQ(log, (std::vector<std::string>{"down"}));
}

// Presses are tracked by pointer id. A full tap by id 1 in between must not clear or replace what
// id 0 is holding.
TEST_F(PointerDispatch, SecondFingerOnAnotherButtonKeepsTheFirstPress) {
  events->onPointerUp.AddListener([this] { log.push_back("up"); });
  Down(onButton, 0);
  Tap(onOther, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"other.click"}));
  Up(onButton, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"other.click", "up", "click"}));
}

TEST_F(PointerDispatch, CancelledPointerReleasesWithoutClick) {
  events->onPointerUp.AddListener([this] { log.push_back("up"); });
  Down(onButton);
  // Pausing cancels the held pointer, and the frame that follows delivers the release. Listeners
  // that began something on the press can finish it, but no click is sent.
  engine.Pause(true);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"up"}));
}

TEST_F(PointerDispatch, HandlerHidingItsOwnPanelRunsItsListButNothingStaleFollows) {
  // The first listener hides the panel while its own list is being run, and the second must still
  // be called. All four events are queued for one frame, so the ones after the press have to be
  // checked against the tree as it is now and not as it was when the frame began.
  events->onPointerDown.AddListener([this] {
    panel->SetActive(false);
    log.push_back("hide");
  });
  events->onPointerDown.AddListener([this] { log.push_back("after"); });
  events->onPointerUp.AddListener([this] { log.push_back("up"); });
  // Same frame: the button's own press, then a second finger on the now hidden panel's other button.
  Input::QueuePointer({PointerKind::Down, 0, onButton});
  Input::QueuePointer({PointerKind::Down, 1, onOther});
  Input::QueuePointer({PointerKind::Up, 1, onOther});
  Input::QueuePointer({PointerKind::Up, 0, onButton});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"hide", "after"}))
      << "the list is the game's sequence; the hidden panel gets no up, no click, no second finger";
}

// After Down returns, the fixture's button, events and click pointers refer to a deleted object,
// so the rest of the test may only look at the log. The release must cope with a pressed object
// that no longer exists.
TEST_F(PointerDispatch, HandlerDestroyingTheButtonBeforeTheUp) {
  events->onPointerDown.AddListener([this] { Destroy(button); });
  Down(onButton);  // the button is deleted at the end of this frame
  Up(onButton);
  EXPECT_TRUE(log.empty());
}

// Tap queues down and up for the same frame, and the popup appears between them. The target is
// therefore looked up again for the up; reusing the one found for the down would log a click.
TEST_F(PointerDispatch, HandlerShowingAPopupOverTheButtonBlocksTheClick) {
  GameObject* popup = Widget("Popup", canvas, {0, 0, 1920, 1080});
  popup->SetActive(false);
  events->onPointerDown.AddListener([popup] { popup->SetActive(true); });
  Tap(onButton);
  EXPECT_TRUE(log.empty()) << "the up lands on the popup, not on the button that was pressed";
}

// The fixture's listener logs "click" before this one swaps the panels. Next then lies under the
// pointer in the same frame, but the tap that revealed it is already spent. Only a second tap,
// with its own press, clicks it.
TEST_F(PointerDispatch, ClickTogglingPanelsDoesNotReachTheNewlyShownOne) {
  GameObject* next = Widget("Next", canvas, {0, 0, 800, 600});
  next->AddComponent<Button>()->onClick.AddListener([this] { log.push_back("next.click"); });
  next->SetActive(false);
  click->onClick.AddListener([this, next] {
    panel->SetActive(false);
    next->SetActive(true);
  });
  Tap(onButton);
  EXPECT_EQ(log, (std::vector<std::string>{"click"}));
  Tap(onButton);
  EXPECT_EQ(log, (std::vector<std::string>{"click", "next.click"}));
}

}  // namespace
