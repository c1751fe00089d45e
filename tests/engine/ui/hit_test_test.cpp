// Which widget a pointer reaches: the top-most graphic under it, and the handler up its chain.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using namespace engine;

// Two buttons overlapping at (150, 150): "Back" drawn first, "Front" a later sibling over it.
class HitTest : public engine::testing::UITest {
 protected:
  HitTest() {
    back = Widget("Back", canvas, {100, 100, 100, 100});
    back->AddComponent<Button>();
    front = Widget("Front", canvas, {120, 120, 100, 100});
    front->AddComponent<Button>();
  }
  // Returns the object that would handle the pointer, which may be an ancestor of the graphic that
  // was hit, or null when nothing in that chain handles it.
  GameObject* HitAt(Vector2 p) const { return ui->Raycast(p).target.get(); }

  GameObject* back;
  GameObject* front;
  const Vector2 overlap{150, 150};
};

TEST_F(HitTest, LaterSiblingIsOnTop) {
  EXPECT_EQ(HitAt(overlap), front);
  // Back spans 100 to 200 on both axes and Front 120 to 220, so (105, 105) touches Back alone.
  EXPECT_EQ(HitAt({105, 105}), back);
  EXPECT_EQ(HitAt({5, 5}), nullptr);
}

// Drawing order is depth first: Back, its Child, then Front. Being deeper in the tree does not
// lift Child over Front. Once Back is the last sibling, its whole subtree is drawn after Front,
// and Child wins over its own parent.
TEST_F(HitTest, ChildIsOnTopOfItsParentsLaterSibling) {
  GameObject* child = Widget("Child", back, {40, 40, 20, 20});  // (140..160) inside Back, under Front
  child->AddComponent<Button>();
  EXPECT_EQ(HitAt(overlap), front) << "Front is a later sibling of the child's parent";
  back->transform()->SetAsLastSibling();
  EXPECT_EQ(HitAt(overlap), child);
}

// One way to take Front out of hit testing. The change is applied with no frame run before the
// raycast, so it has to take effect at once. For the destroyed object this means being skipped
// while its deletion is still pending.
struct SkipCase {
  const char* name;
  std::function<void(GameObject* front)> change;
};

const SkipCase kSkipCases[] = {
    {"HiddenObject", [](GameObject* f) { f->SetActive(false); }},
    {"HiddenParent",
     [](GameObject* f) {
       // The new panel takes Front's place under the old parent and Front moves inside it. Hiding
       // the panel then leaves Front's own active flag set, so the test covers the state inherited
       // from a parent.
       GameObject* panel = CreateGameObject("Panel", f->transform()->parent());
       f->transform()->SetParent(panel->transform(), false);
       panel->SetActive(false);
     }},
    {"DisabledImage", [](GameObject* f) { f->GetComponent<Image>()->SetEnabled(false); }},
    {"ImageNotARaycastTarget", [](GameObject* f) { f->GetComponent<Image>()->raycastTarget = false; }},
    {"DestroyedThisFrame", [](GameObject* f) { Destroy(f); }},
};

class HitTestSkips : public HitTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(HitTestSkips, PointerFallsThroughToTheWidgetBelow) {
  GetParam().change(front);
  EXPECT_EQ(HitAt(overlap), back);
}

INSTANTIATE_TEST_SUITE_P(Skips, HitTestSkips, ::testing::ValuesIn(kSkipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitTest, DisabledHandlerPassesTheEventUpItsChain) {
  // The label covers all of Front and is drawn over it, so the ray meets the Text first and the
  // search for a handler climbs from there to Front's Button.
  GameObject* label = Widget("Label", front, {0, 0, 100, 100});
  label->AddComponent<Text>();
  EXPECT_EQ(HitAt(overlap), front) << "the label's graphic catches it, its button handles it";
  front->GetComponent<Button>()->SetEnabled(false);
  EXPECT_EQ(HitAt(overlap), nullptr) << "Front's graphic still blocks, but nothing up the chain handles it";
}

// The popup has an Image but no handler. The hit reports the graphic with a null target and does
// not go on to Front or Back below.
TEST_F(HitTest, PanelWithoutHandlersBlocksWhatIsUnderIt) {
  GameObject* popup = Widget("Popup", canvas, {0, 0, 1920, 1080});
  UISystem::Hit hit = ui->Raycast(overlap);
  EXPECT_EQ(hit.graphic.get(), popup->GetComponent<Image>());
  EXPECT_EQ(hit.target.get(), nullptr);
}

// Unlike a disabled Button, which is passed over as a handler, a non-interactable one remains the
// target.
TEST_F(HitTest, NonInteractableButtonStillCatchesThePointer) {
  front->GetComponent<Button>()->interactable = false;
  EXPECT_EQ(HitAt(overlap), front);
}

TEST_F(HitTest, HigherSortingOrderCanvasIsOnTop) {
  GameObject* overlay = CreateGameObject("Overlay");
  overlay->AddComponent<Canvas>()->sortingOrder = 1;
  GameObject* top = Widget("Top", overlay, {140, 140, 20, 20});
  top->AddComponent<Button>();
  canvas->transform()->SetAsLastSibling();  // creation order must not matter against a higher order
  EXPECT_EQ(HitAt(overlap), top);
  // Only the Canvas component is disabled and its object stays active, yet that is enough to take
  // Top out of the search.
  overlay->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(HitAt(overlap), front);
}

}  // namespace
