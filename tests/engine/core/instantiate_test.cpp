// Copying templates: deep copies whose references into the template point into the copy.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"

namespace {

using namespace engine;

// The test builds a template by hand, gives its Holder references of different kinds, instantiates
// it and reads the same fields back from the copy. Copied fields are compared with objects found
// by walking the copy's own tree, so a reference that still led to the template would show up. The
// fixture's Engine is constructed before a test body creates objects and outlives it.
class Holder : public Behaviour<Holder> {
 public:
  Ref<GameObject> box;                    // a child of the template
  Ref<Holder> partner;                    // another component of the template
  Ref<GameObject> outside;                // something outside the template: stays as it is
  std::function<std::string()> describe;  // a listener capturing a Ref
  int value = 0;
};

class InstantiateTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(InstantiateTest, CopiesTreeComponentsAndRemapsInnerReferences) {
  GameObject* outside = CreateGameObject("outside");
  GameObject* prefab = CreatePrefab("Fighter");
  prefab->tag = "Player";
  GameObject* box = CreateGameObject("AttackBox", prefab->transform());
  box->SetActive(false);
  GameObject* body = CreateGameObject("BodyBox", prefab->transform());
  body->transform()->SetLocalPosition({0, 1, 0});
  Holder* h = prefab->AddComponent<Holder>();
  Holder* hb = body->AddComponent<Holder>();
  h->box = box;
  h->partner = hb;
  h->outside = outside;
  h->value = 7;
  // The lambda captures this Ref by value, so its target is hidden inside the std::function. Both
  // boxes are named AttackBox, so the ID in the text is what tells the copy's box from the
  // template's.
  Ref<GameObject> captured = box;
  h->describe = [captured] {
    return captured ? captured->name + "@" + std::to_string(captured->GetInstanceID()) : "";
  };

  GameObject* copy = Instantiate(*prefab, Vector3{5, 0, 0}, Quaternion::identity());
  ASSERT_NE(copy, prefab);
  EXPECT_FALSE(copy->isPrefab());
  EXPECT_EQ(copy->tag, "Player");
  ASSERT_EQ(copy->transform()->childCount(), 2);
  EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name, "AttackBox") << "child order is kept";
  EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeSelf());
  // The root at (5, 0, 0) plus the child's local (0, 1, 0) gives (5, 1, 0): the pose argument
  // moved the root and left the child's offset alone.
  EXPECT_EQ(copy->transform()->Find("BodyBox")->position(), (Vector3{5, 1, 0}));

  Holder* ch = copy->GetComponent<Holder>();
  ASSERT_NE(ch, h);
  EXPECT_EQ(ch->value, 7);
  EXPECT_EQ(ch->box.get(), copy->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(ch->partner.get(), copy->transform()->Find("BodyBox")->gameObject()->GetComponent<Holder>());
  EXPECT_EQ(ch->outside.get(), outside);
  EXPECT_EQ(ch->describe(), "AttackBox@" + std::to_string(ch->box->GetInstanceID()));
  EXPECT_EQ(h->box.get(), box) << "the template is untouched";
}

TEST_F(InstantiateTest, ParentOverloadKeepsLocalPose) {
  GameObject* prefab = CreatePrefab("p");
  prefab->transform()->SetLocalPosition({1, 2, 3});
  GameObject* parent = CreateGameObject("parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  GameObject* copy = Instantiate(*prefab, parent->transform());
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->localPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(copy->transform()->position(), (Vector3{11, 2, 3}));
}

TEST_F(InstantiateTest, RefsToDestroyedCopiesReadNull) {
  GameObject* prefab = CreatePrefab("p");
  Ref<GameObject> a = Instantiate(*prefab);
  Ref<GameObject> b = Instantiate(*prefab);
  Destroy(a.get());
  // Destroy takes effect at the end of a frame, so one has to run before a reads null.
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_TRUE(a == nullptr);
  EXPECT_TRUE(b);
  // The one Transform found belongs to b: a is gone, and the template is not counted.
  EXPECT_EQ(FindObjectsOfType<Transform>().size(), 1u);
}

}  // namespace
