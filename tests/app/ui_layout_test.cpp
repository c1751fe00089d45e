/*
 * Builds small trees of widgets in a live engine, lays them out with LayoutUi and checks the flat
 * list of draw items that comes back: pixel rectangles, order, text size, mirroring and colour.
 * The fixture holds the engine, and its helpers put canvases and widgets into that engine's world.
 * Tests set the screen size before they call LayoutUi, because the scale from canvas units to
 * pixels depends on it. The fill test at the end needs no layout: it fills in an item by hand and
 * checks the part of its rectangle that FilledPart returns.
 */
#include "platform/view/ui_layout.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using engine::Vector2;
using platform::LayoutUi;
using platform::UiItem;

// GoogleTest makes a new fixture for each test, so canvases from one test never show up in the
// next one's layout. CreateGameObject is given no engine, so the helpers rely on this one being
// alive.
class UiLayoutTest : public ::testing::Test {
 protected:
  UiLayoutTest() { engine.AddSystem<engine::InputSystem>(); }

  engine::GameObject* Canvas(int order = 0) {
    engine::GameObject* go = engine::CreateGameObject("Canvas");
    go->AddComponent<engine::Canvas>()->sortingOrder = order;
    return go;
  }
  // Y grows upwards, so anchor {0, 1} is the parent's top left and a negative y in the position
  // moves down. The size is relative to the span between the anchors, which is why a stretched
  // widget may pass a negative one.
  engine::GameObject* Widget(const char* name, engine::GameObject* parent, Vector2 anchorMin,
                             Vector2 anchorMax, Vector2 pivot, Vector2 at, Vector2 size) {
    engine::GameObject* go = engine::CreateGameObject(name, parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return go;
  }
  // One object can yield both an image and a text item, hence the kind. The result points into the
  // list, so callers keep that list in a local for as long as they use it; null means nothing was
  // drawn, so they check before reading.
  const UiItem* Find(const std::vector<UiItem>& items, const engine::GameObject* go, UiItem::Kind kind) {
    for (const UiItem& i : items)
      if (i.object == go && i.kind == kind) return &i;
    return nullptr;
  }

  // Sharing the namespace's name is harmless: before "::" only namespaces and types are looked up,
  // so engine::Canvas still finds the namespace.
  engine::Engine engine;
};

// Each widget lands where the UI's own hit test says it is, scaled from the 1920×1080 canvas.
TEST_F(UiLayoutTest, WidgetsLandWhereTheHitTestPutsThem) {
  // Two screens have the canvas's 16:9 shape, one is wider and one narrower, so a scale that is
  // right for one shape only is caught.
  const struct { int screenW, screenH; } screens[] = {{1920, 1080}, {1280, 720}, {2560, 1080}, {800, 600}};
  engine::GameObject* canvas = Canvas();
  // Anchor and pivot are both the top left, so on a 1920×1080 canvas the panel runs from x 20 to
  // 640 and from y 870 to 1060.
  engine::GameObject* panel = Widget("Panel", canvas, {0, 1}, {0, 1}, {0, 1}, {20, -20}, {620, 190});
  engine::GameObject* bar = Widget("Bar", panel, {0, 1}, {0, 1}, {0, 1}, {165, -46}, {455, 44});
  engine::GameObject* fill = Widget("Fill", bar, {0, 0}, {0.6f, 1}, {0, 0.5f}, {}, {-8, -8});
  engine::GameObject* button =
      Widget("Button", canvas, {1, 0}, {1, 0}, {0.5f, 0.5f}, {-220, 210}, {300, 300});
  // The icon sits inside this scaled button, so the scale has to reach the child's rectangle too.
  button->transform()->SetLocalScale({0.85f, 0.85f, 1});
  engine::GameObject* icon = Widget("Icon", button, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20});
  engine::GameObject* plain =
      engine::CreateGameObject("NoRect", icon->transform());  // takes its parent's place
  for (engine::GameObject* go : {panel, bar, fill, button, icon, plain}) go->AddComponent<engine::Image>();

  for (const auto& s : screens) {
    // This comes before scaleFactor and LayoutUi; a scale read earlier would belong to the
    // previous screen.
    engine::Input::SetScreenSize(s.screenW, s.screenH);
    const float scale = canvas->GetComponent<engine::Canvas>()->scaleFactor();
    const std::vector<UiItem> items = LayoutUi(engine.world());
    for (engine::GameObject* go : {panel, bar, fill, button, icon, plain}) {
      const UiItem* item = Find(items, go, UiItem::Kind::Image);
      ASSERT_NE(item, nullptr) << go->name;
      const engine::RectTransform* rt = go->GetComponent<engine::RectTransform>();
      // canvasRect is in canvas units, and the scale alone turns it into pixels, with no offset.
      // NoRect has no RectTransform, so it is held to its parent icon's rectangle.
      const engine::Rect expected = (rt ? rt : icon->GetComponent<engine::RectTransform>())->canvasRect();
      EXPECT_NEAR(item->pixels.x, expected.x * scale, 1e-2f) << go->name << " at " << s.screenW;
      EXPECT_NEAR(item->pixels.y, expected.y * scale, 1e-2f) << go->name << " at " << s.screenW;
      EXPECT_NEAR(item->pixels.width, expected.width * scale, 1e-2f) << go->name << " at " << s.screenW;
      EXPECT_NEAR(item->pixels.height, expected.height * scale, 1e-2f) << go->name << " at " << s.screenW;
    }
  }
}

TEST_F(UiLayoutTest, TheTopRightCornerOfTheCanvasIsTheTopRightPixel) {
  engine::Input::SetScreenSize(1280, 720);
  engine::GameObject* canvas = Canvas();
  // At 1280×720 the scale is 1280 / 1920 = 2/3, so 192×108 units become 128×72 pixels, with the
  // lower left corner at (1152, 648).
  engine::GameObject* corner = Widget("Corner", canvas, {1, 1}, {1, 1}, {1, 1}, {}, {192, 108});
  corner->AddComponent<engine::Image>();
  const std::vector<UiItem> items = LayoutUi(engine.world());
  const UiItem* item = Find(items, corner, UiItem::Kind::Image);
  ASSERT_NE(item, nullptr);
  EXPECT_NEAR(item->pixels.x, 1280 - 128, 1e-3f);
  EXPECT_NEAR(item->pixels.y, 720 - 72, 1e-3f);
  EXPECT_NEAR(item->pixels.xMax(), 1280, 1e-3f);
  EXPECT_NEAR(item->pixels.yMax(), 720, 1e-3f);
}

TEST_F(UiLayoutTest, DrawsBackToFrontAndSkipsWhatIsHidden) {
  engine::Input::SetScreenSize(1920, 1080);
  // The canvas that belongs on top is created first, so creation order alone would give the wrong
  // list.
  engine::GameObject* top = Canvas(5);
  engine::GameObject* bottom = Canvas(0);
  auto image = [&](const char* name, engine::GameObject* parent) {
    engine::GameObject* go = Widget(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    go->AddComponent<engine::Image>();
    return go;
  };
  engine::GameObject* overlay = image("Overlay", top);
  engine::GameObject* back = image("Back", bottom);
  engine::GameObject* front = image("Front", bottom);
  engine::GameObject* child = image("Child", back);
  engine::GameObject* hidden = image("Hidden", bottom);
  engine::GameObject* underHidden = image("UnderHidden", hidden);
  engine::GameObject* off = image("Off", bottom);
  // Two ways to hide: an inactive object takes its children with it, while Off stays active and
  // only its Image is disabled.
  hidden->SetActive(false);
  off->GetComponent<engine::Image>()->SetEnabled(false);
  auto* label = front->AddComponent<engine::Text>();
  label->text = "READY";
  label->fontSize = 40;

  const std::vector<UiItem> items = LayoutUi(engine.world());
  std::vector<const engine::GameObject*> order;
  for (const UiItem& i : items) order.push_back(i.object);
  // The lower canvas comes first; within it a parent precedes its child, and siblings keep the
  // order they were created in. Front is there twice, once for its image and once for its text.
  const std::vector<const engine::GameObject*> expected = {back, child, front, front, overlay};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(Find(items, hidden, UiItem::Kind::Image), nullptr);
  EXPECT_EQ(Find(items, underHidden, UiItem::Kind::Image), nullptr);
  EXPECT_EQ(Find(items, off, UiItem::Kind::Image), nullptr);
}

TEST_F(UiLayoutTest, TextScalesWithTheScreenAndItsWidget) {
  engine::GameObject* canvas = Canvas();
  engine::GameObject* button =
      Widget("Button", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100});
  button->transform()->SetLocalScale({1.1f, 1.1f, 1});
  auto* text = button->AddComponent<engine::Text>();
  text->text = "ATTACK";
  text->fontSize = 60;
  // Set after the widgets are built, so the layout must use the screen size of the moment it is
  // called.
  engine::Input::SetScreenSize(1280, 720);
  const std::vector<UiItem> items = LayoutUi(engine.world());
  const UiItem* item = Find(items, button, UiItem::Kind::Text);
  ASSERT_NE(item, nullptr);
  // The screen's scale and the widget's own multiply: 60 × 2/3 × 1.1 = 44 pixels.
  EXPECT_NEAR(item->fontPixels, 60 * (1280.0f / 1920.0f) * 1.1f, 1e-3f);
  EXPECT_EQ(item->text, "ATTACK");
}

TEST_F(UiLayoutTest, NegativeScaleMirrorsTheWidget) {
  engine::Input::SetScreenSize(1920, 1080);
  engine::GameObject* canvas = Canvas();
  engine::GameObject* bar = Widget("Bar", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 40});
  bar->transform()->SetLocalScale({-1, 1, 1});
  bar->AddComponent<engine::Image>();
  const std::vector<UiItem> items = LayoutUi(engine.world());
  const UiItem* item = Find(items, bar, UiItem::Kind::Image);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->mirrorX);
  EXPECT_FALSE(item->mirrorY);
  // The flip is told by the flag alone; the width stays positive despite the scale of -1.
  EXPECT_NEAR(item->pixels.width, 400, 1e-3f);
}

TEST_F(UiLayoutTest, AHeldButtonDrawsDarker) {
  engine::Input::SetScreenSize(1920, 1080);
  engine::GameObject* canvas = Canvas();
  engine::GameObject* button =
      Widget("Button", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100});
  button->AddComponent<engine::Image>()->color = engine::Color(1, 0.5f, 0.5f, 1);
  button->AddComponent<engine::Button>();
  const std::vector<UiItem> free = LayoutUi(engine.world());
  const UiItem* idle = Find(free, button, UiItem::Kind::Image);
  // The world is unchanged between the two calls, so the list of held objects is all that can
  // darken the button.
  const std::vector<UiItem> held = LayoutUi(engine.world(), {button});
  const UiItem* pressed = Find(held, button, UiItem::Kind::Image);
  ASSERT_TRUE(idle && pressed);
  EXPECT_LT(pressed->color.r, idle->color.r);
  EXPECT_EQ(pressed->color.a, idle->color.a);
}

}  // namespace

namespace {

TEST(UiFill, FilledPartCoversWhatTheFillShows) {
  engine::Engine engine;
  engine::Image image;
  image.type = engine::ImageType::Filled;
  image.SetFillAmount(0.25f);
  platform::UiItem item;
  // The item only points at the image, so each change made to it in the loop is seen by the next
  // FilledPart call.
  item.image = &image;
  item.pixels = {100, 50, 400, 40};
  // A quarter of the 400×40 rectangle at (100, 50) is 100 wide or 10 high. Origin 1 starts at the
  // far edge, x 100 + 400 - 100 = 400 or y 50 + 40 - 10 = 80, and mirroring moves a horizontal
  // origin 0 there as well. A radial fill keeps the whole rectangle.
  const struct {
    engine::FillMethod method;
    int origin;
    bool mirrorX;
    engine::Rect expected;
  } cases[] = {{engine::FillMethod::Horizontal, 0, false, {100, 50, 100, 40}},
               {engine::FillMethod::Horizontal, 1, false, {400, 50, 100, 40}},
               {engine::FillMethod::Horizontal, 0, true, {400, 50, 100, 40}},
               {engine::FillMethod::Vertical, 0, false, {100, 50, 400, 10}},
               {engine::FillMethod::Vertical, 1, false, {100, 80, 400, 10}},
               {engine::FillMethod::Radial360, 2, false, {100, 50, 400, 40}}};
  for (const auto& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    item.mirrorX = c.mirrorX;
    EXPECT_EQ(platform::FilledPart(item), c.expected) << static_cast<int>(c.method) << " origin " << c.origin;
  }
  image.type = engine::ImageType::Simple;
  EXPECT_EQ(platform::FilledPart(item), item.pixels) << "simple images ignore the fill";
}

}  // namespace
