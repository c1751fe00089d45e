// Widget rectangles in canvas units: anchors, pivots, parents, scale, and screens of other shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "tests/engine/ui/ui_test_support.h"

namespace {

using namespace engine;

struct Layout {
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  float scale = 1.0f;
};

struct RectCase {
  const char* name;
  int screenW, screenH;
  float match;
  std::optional<Layout> panel;  // a parent between the canvas and the widget
  Layout widget;
  Rect expected;
};

const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kTopRight{1, 1};
const Vector2 kZero{0, 0};
const Layout kStretchMargin20{kZero, kTopRight, kCentre, kZero, {-40, -40}};
const Layout kTopRightCorner{kTopRight, kTopRight, kTopRight, {-10, -10}, {100, 50}};

// clang-format off
const RectCase kRectCases[] = {
    {"CentredWithOffset", 1920, 1080, 0, std::nullopt,
     {kCentre, kCentre, kCentre, {10, 20}, {200, 100}}, {870, 510, 200, 100}},
    {"StretchedWithMargins", 1920, 1080, 0, std::nullopt, kStretchMargin20, {20, 20, 1880, 1040}},
    {"TopRightCorner", 1920, 1080, 0, std::nullopt, kTopRightCorner, {1810, 1020, 100, 50}},
    // A 20:9 phone keeping the reference height: the canvas grows wider, corners follow the screen edge.
    {"WidePhoneMatchHeight", 2400, 1080, 1, std::nullopt, kTopRightCorner, {2290, 1020, 100, 50}},
    // The same phone keeping the reference width: 1.25 pixels per unit, a canvas 864 units high.
    {"WidePhoneMatchWidth", 2400, 1080, 0, std::nullopt, kTopRightCorner, {1810, 804, 100, 50}},
    {"ChildOfStretchedPanel", 1920, 1080, 0, kStretchMargin20,
     {kZero, kZero, kZero, {5, 5}, {50, 50}}, {25, 25, 50, 50}},
    {"ChildSpreadOverHalfThePanel", 1920, 1080, 0, kStretchMargin20,
     {{0.5f, 0}, kTopRight, kZero, kZero, kZero}, {960, 20, 940, 1040}},
    // A pressed button grows around its pivot, and its children with it.
    {"ScaledParent", 1920, 1080, 0, Layout{kCentre, kCentre, kCentre, kZero, {200, 200}, 1.5f},
     {kZero, kZero, kZero, {10, 0}, {20, 20}}, {825, 390, 30, 30}},
};
// clang-format on

class RectTransformLayout : public engine::testing::UITest, public ::testing::WithParamInterface<RectCase> {};

void Apply(GameObject* go, const Layout& l) {
  auto* rt = go->GetComponent<RectTransform>();
  rt->anchorMin = l.anchorMin;
  rt->anchorMax = l.anchorMax;
  rt->pivot = l.pivot;
  rt->anchoredPosition = l.anchoredPosition;
  rt->sizeDelta = l.sizeDelta;
  go->transform()->SetLocalScale({l.scale, l.scale, 1});
}

TEST_P(RectTransformLayout, ComputesTheCanvasRectangle) {
  const RectCase& c = GetParam();
  Input::SetScreenSize(c.screenW, c.screenH);
  canvas->GetComponent<Canvas>()->matchWidthOrHeight = c.match;
  GameObject* parent = canvas;
  if (c.panel) {
    parent = Widget("Panel", canvas, {});
    Apply(parent, *c.panel);
  }
  GameObject* w = Widget("Widget", parent, {});
  Apply(w, c.widget);

  const Rect r = w->GetComponent<RectTransform>()->canvasRect();
  EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
  EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
  EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
  EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RectTransformLayout, ::testing::ValuesIn(kRectCases),
                         [](const auto& info) { return std::string(info.param.name); });

using CanvasScaling = engine::testing::UITest;

TEST_F(CanvasScaling, HalfWayMatchBlendsWidthAndHeightLogarithmically) {
  Input::SetScreenSize(1440, 1080);  // 4:3 tablet: 0.75 by width, 1 by height
  auto* c = canvas->GetComponent<Canvas>();
  c->matchWidthOrHeight = 0.5f;
  EXPECT_NEAR(c->scaleFactor(), std::sqrt(0.75f), 1e-5f);
  const Vector2 p = c->ScreenToCanvas({720, 540});
  EXPECT_NEAR(p.x, 720 / std::sqrt(0.75f), 1e-3f);
  EXPECT_NEAR(c->CanvasToScreen(p).y, 540, 1e-3f);
}

}  // namespace
