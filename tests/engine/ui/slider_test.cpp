// Slider value: clamped to its range, notifying on change, and set by dragging along its width.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using namespace engine;

// A slider 400 units wide from x = 100, range 0..10.
class SliderTest : public engine::testing::UITest {
 protected:
  // The fill has zero width of its own and is stretched by its anchors, so anchorMax.x reads as
  // the filled fraction. The listener is added after SetMaxValue, which keeps set-up out of seen.
  SliderTest() {
    GameObject* go = Widget("Volume", canvas, {100, 100, 400, 40});
    slider = go->AddComponent<Slider>();
    slider->SetMaxValue(10);
    fill = Widget("Fill", go, {0, 0, 0, 40})->GetComponent<RectTransform>();
    slider->fillRect = fill;
    slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
  }
  Slider* slider;
  RectTransform* fill;
  std::vector<float> seen;
};

TEST_F(SliderTest, ValuesAreClampedToTheRange) {
  // Starting from 0, the values become 5, 0 and 10. Setting 10 again changes nothing, and NaN
  // leaves the value at 10, so neither adds an entry to seen.
  const struct { float set, expected; } cases[] = {{5, 5}, {-3, 0}, {12, 10}, {10, 10}, {std::nanf(""), 10}};
  for (const auto& c : cases) {
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << "set " << c.set;
  }
  EXPECT_EQ(seen, (std::vector<float>{5, 0, 10})) << "listeners hear changes only";
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
}

// Lowering the maximum to 4 pulls the value down from 8 and counts as a change, so listeners hear
// 4. The later silent set to 1 is absent from seen.
TEST_F(SliderTest, NarrowingTheRangeClampsTheValue) {
  slider->SetValue(8);
  slider->SetMaxValue(4);
  EXPECT_FLOAT_EQ(slider->value(), 4);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
  slider->SetValueWithoutNotify(1);
  EXPECT_EQ(seen, (std::vector<float>{8, 4}));
}

// The value is the pointer's distance from the left edge over the width, times the range: (200 -
// 100) / 400 * 10 = 2.5. At x = 900 the fraction would be 2, so it is clamped to the maximum of
// 10. The drag goes on after the pointer leaves the slider.
TEST_F(SliderTest, DraggingSetsTheValueFromThePointerX) {
  Down({200, 120});  // a quarter along
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  Move({400, 500});  // three quarters along, far above: only x counts
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  Move({900, 120});
  EXPECT_FLOAT_EQ(slider->value(), 10);
  Up({900, 120});
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
}

// The press lands where an interactable slider would go to 2.5, so an unchanged 0 shows that it
// was ignored.
TEST_F(SliderTest, NotInteractableIgnoresDrags) {
  slider->interactable = false;
  Down({200, 120});
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
