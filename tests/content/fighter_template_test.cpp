// The fighter templates carry every child the fight code looks up by name, so a missing or mistagged
// child fails here rather than as a crash in the middle of a fight.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "content/fight_templates.h"
#include "content/fighter_controller.h"
#include "content/fighter_palette.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/bot/ai.h"
#include "game/fighter/player.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::GameObject;
using engine::Transform;

enum class Volume { None, Trigger };

struct LookedUp {
  const char* path;  // from the fighter root
  const char* tag;   // nullptr: any
  Volume volume;
  bool shownAtStart;
};

// clang-format off
const LookedUp kLookedUp[] = {
  {"BodyBox",                           "BodyBox",   Volume::Trigger, true},
  {"BodyBox/AttackBox",                 "AttackBox", Volume::Trigger, false},  // live only on active frames
  {"BodyBox/MagicFlashRight",           nullptr,     Volume::None,    false},
  {"BodyBox/EnergyEffectRight",         nullptr,     Volume::None,    false},  // a power-up needs it hidden
  {"BodyBox/LaserRight",                nullptr,     Volume::None,    false},
  {"BodyBox/DustRight",                 nullptr,     Volume::None,    false},
  {"BodyBox/StartVectorDashUp",         nullptr,     Volume::None,    true},
  {"BodyBox/PositionTele",              nullptr,     Volume::None,    true},
  {"PowerUp",                           nullptr,     Volume::None,    false},  // the aura means "powered"
  {"Energy",                            nullptr,     Volume::None,    false},
  {"ElectricExplosion",                 nullptr,     Volume::None,    false},
  {"HitPosition",                       nullptr,     Volume::None,    true},
  {"PositionGuard",                     nullptr,     Volume::None,    true},
  {"PositionCameraNormal",              nullptr,     Volume::None,    true},
  {"PositionCameraFar1",                nullptr,     Volume::None,    true},
  {"PositionCameraFar2",                nullptr,     Volume::None,    true},
};
// clang-format on

class FighterTemplateTest : public ContentTest {};

TEST_F(FighterTemplateTest, EveryNamedChildTheFightLooksUpIsOnEveryTemplate) {
  const auto& fighters = content::GetFightTemplates().fighters;
  ASSERT_EQ(fighters.size(), static_cast<size_t>(content::kCharacterCount));
  for (size_t id = 0; id < fighters.size(); ++id) {
    ASSERT_TRUE(fighters[id]) << "character " << id;
    Transform* root = fighters[id]->transform();
    EXPECT_EQ(fighters[id]->name, "CHARACTER#" + std::to_string(id + 1));
    for (const LookedUp& want : kLookedUp) {
      SCOPED_TRACE(fighters[id]->name + " / " + want.path);
      Transform* child = root->Find(want.path);
      ASSERT_NE(child, nullptr);
      GameObject* go = child->gameObject();
      if (want.tag) {
        EXPECT_EQ(go->tag, want.tag);
      }
      auto* box = go->GetComponent<engine::BoxCollider>();
      if (want.volume == Volume::Trigger) {
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
      }
      EXPECT_EQ(go->activeSelf(), want.shownAtStart);
    }
  }
}

TEST_F(FighterTemplateTest, RootIsAFighterHeldToTheFightPlane) {
  for (const auto& fighter : content::GetFightTemplates().fighters) {
    SCOPED_TRACE(fighter->name);
    EXPECT_EQ(fighter->tag, "Player");  // projectiles find a fighter by its root collider's tag
    auto* collider = fighter->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->isTrigger);  // the walls push this one back
    auto* body = fighter->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->useGravity);
    EXPECT_TRUE(engine::HasConstraints(body->constraints, engine::RigidbodyConstraints::FreezePositionX));
    auto* player = fighter->GetComponent<game::Player>();
    auto* ai = fighter->GetComponent<game::AI>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->player.get(), player);
  }
}

// root → model holder → animated model → body → chest: the animator two down, the camera target four.
TEST_F(FighterTemplateTest, FirstChildChainHoldsTheAnimatorAndTheCameraTarget) {
  const auto& controller = content::LoadFighterController();
  ASSERT_TRUE(controller.ok()) << controller.error;
  for (const auto& fighter : content::GetFightTemplates().fighters) {
    SCOPED_TRACE(fighter->name);
    Transform* t = fighter->transform();
    for (int depth = 0; depth < 4; ++depth) {
      ASSERT_GT(t->childCount(), 0) << "depth " << depth;
      t = t->GetChild(0);
      if (depth == 1) {
        auto* animator = t->gameObject()->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->controller(), *controller);
      }
    }
  }
}

// Instantiate redirects only Refs that point into the copied tree; the flash hides skinGO, which must
// not stop the animator that drives the fight.
TEST_F(FighterTemplateTest, TemplateReferencesStayInsideTheFighter) {
  const auto& fx = content::GetFightTemplates().effects;
  for (const auto& fighter : content::GetFightTemplates().fighters) {
    SCOPED_TRACE(fighter->name);
    auto* player = fighter->GetComponent<game::Player>();
    Transform* root = fighter->transform();
    ASSERT_TRUE(player->skinGO);
    ASSERT_TRUE(player->spawnLocator);
    ASSERT_TRUE(player->spawnLocatorMuzzleFlare);
    EXPECT_TRUE(player->skinGO->transform()->IsChildOf(*root));
    EXPECT_TRUE(player->spawnLocator->IsChildOf(*root));
    EXPECT_TRUE(player->spawnLocatorMuzzleFlare->IsChildOf(*root));
    Transform* animated = root->GetChild(0)->GetChild(0);
    EXPECT_FALSE(animated->IsChildOf(*player->skinGO->transform()))
        << "hiding the skin would reset the animator";

    ASSERT_GE(player->bombType, 0);
    ASSERT_LT(player->bombType, static_cast<int>(player->bombList.size()));
    for (const auto& kind : player->bombList) {
      EXPECT_TRUE(kind.bombPrefab) << kind.name;
      EXPECT_TRUE(kind.muzzleflare) << kind.name;
      EXPECT_LT(kind.min, kind.max) << kind.name;
    }
    ASSERT_GE(player->idSkill, 0);
    ASSERT_LT(player->idSkill, static_cast<int>(fx.skills.size()));
    EXPECT_TRUE(fx.skills[static_cast<size_t>(player->idSkill)]);
  }
}

// A rush or knock-back runs at full speed at 0 and stands still at 1, never speeding up on the way.
TEST_F(FighterTemplateTest, RushCurveEasesFromFullSpeedToStandstill) {
  for (const auto& fighter : content::GetFightTemplates().fighters) {
    SCOPED_TRACE(fighter->name);
    const engine::AnimationCurve& curve = fighter->GetComponent<game::Player>()->curveRush;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    float previous = 0.0f;
    for (int i = 1; i <= 20; ++i) {
      const float k = curve.Evaluate(static_cast<float>(i) / 20.0f);
      EXPECT_GE(k, previous) << "at " << i / 20.0f;
      previous = k;
    }
    EXPECT_LT(curve.Evaluate(0.5f), 0.5f) << "an ease-in keeps most of the speed early";
  }
}

// The camera stands on the fight plane; an anchor off it would jump to the other side of the fighter
// whenever the fighter turns round (its root is mirrored along x to face the enemy).
TEST_F(FighterTemplateTest, CameraAnchorsSitOnTheFighterPlane) {
  for (const auto& fighter : content::GetFightTemplates().fighters) {
    for (const char* anchor : {"PositionCameraNormal", "PositionCameraFar1", "PositionCameraFar2"}) {
      SCOPED_TRACE(fighter->name + " / " + anchor);
      EXPECT_EQ(fighter->transform()->Find(anchor)->localPosition().x, 0.0f);
    }
  }
}

// Walls push the root collider back; the body box has to stick out past it on every side a wall can
// be (below, above, left, right), or a falling fighter never touches "Bot" and never dies.
TEST_F(FighterTemplateTest, BodyBoxSticksOutPastTheRootCollider) {
  for (const auto& fighter : content::GetFightTemplates().fighters) {
    SCOPED_TRACE(fighter->name);
    const auto* rootBox = fighter->GetComponent<engine::BoxCollider>();
    const Transform* body = fighter->transform()->Find("BodyBox");
    const auto* bodyBox = body->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_EQ(body->localScale(), engine::Vector3::one());
    const engine::Vector3 bodyCentre = body->localPosition() + bodyBox->center;
    const engine::Vector3 rootLow = rootBox->center - rootBox->size * 0.5f;
    const engine::Vector3 rootHigh = rootBox->center + rootBox->size * 0.5f;
    const engine::Vector3 bodyLow = bodyCentre - bodyBox->size * 0.5f;
    const engine::Vector3 bodyHigh = bodyCentre + bodyBox->size * 0.5f;
    EXPECT_LT(bodyLow.y, rootLow.y);
    EXPECT_GT(bodyHigh.y, rootHigh.y);
    EXPECT_LT(bodyLow.z, rootLow.z);
    EXPECT_GT(bodyHigh.z, rootHigh.z);
  }
}

// The panels only say "CHARACTER#n": the look has to tell the twelve apart.
TEST(FighterPaletteTest, NoTwoCharactersShareAColourSchemeOrAnOutline) {
  std::set<std::tuple<float, float, float>> primaries;
  std::set<std::tuple<float, float, float, int>> outlines;
  for (const content::FighterProfile& p : content::FighterProfiles()) {
    const content::FighterLook& l = p.look;
    EXPECT_TRUE(primaries.emplace(l.primary.r, l.primary.g, l.primary.b).second);
    EXPECT_TRUE(
        outlines.emplace(l.height, l.shoulderWidth, l.limbThickness, static_cast<int>(l.head)).second);
  }
}

}  // namespace
}  // namespace content_test
