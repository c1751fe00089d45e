// The attract mode: two of the game's fighters, both driven by the bot, fight real matches under the
// showcase camera. Rounds and matches follow on in the showcase itself, a new pair each match, the
// camera keeps both in view and their bars turned to it, and the save is never written.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes.h"
#include "content/showcase_scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "game/cameras/camera_follow.h"
#include "game/cameras/camera_follow2.h"
#include "game/cameras/face_camera.h"
#include "game/fighter/player.h"
#include "game/match/exhibition.h"
#include "game/match/game_manager.h"
#include "game/progression/database.h"
#include "game/rules/match_keys.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::Vector3;
using game::GameManager;

// The store the test runs on, passed through, with every key written to it remembered.
class WatchedStore : public engine::SaveStore {
 public:
  explicit WatchedStore(engine::SaveStore& inner) : inner_(inner) {}
  int GetInt(const std::string& k, int d) const override { return inner_.GetInt(k, d); }
  float GetFloat(const std::string& k, float d) const override { return inner_.GetFloat(k, d); }
  std::string GetString(const std::string& k, const std::string& d) const override {
    return inner_.GetString(k, d);
  }
  void SetInt(const std::string& k, int v) override { written.insert(k), inner_.SetInt(k, v); }
  void SetFloat(const std::string& k, float v) override { written.insert(k), inner_.SetFloat(k, v); }
  void SetString(const std::string& k, const std::string& v) override {
    written.insert(k), inner_.SetString(k, v);
  }
  bool HasKey(const std::string& k) const override { return inner_.HasKey(k); }
  void Commit() override { inner_.Commit(); }
  bool dirty() const override { return inner_.dirty(); }

  std::set<std::string> written;

 private:
  engine::SaveStore& inner_;
};

std::string Keys(const std::set<std::string>& keys) {
  std::string out;
  for (const std::string& k : keys) out += " " + k;
  return out;
}

class ShowcaseTest : public ContentTest {
 protected:
  ShowcaseTest() {
    // As in the game, the progression store is there, and has set up a new save, before any scene.
    engine::CreateGameObject("Database")->AddComponent<game::Database>();
    engine.RunFrames(1);
    engine::SavedState::Use(&watched);
  }
  ~ShowcaseTest() override { engine::SavedState::Use(store.get()); }

  GameManager& gm() { return *GameManager::Instance; }
  const game::Exhibition& bout() { return *gm().exhibition(); }

  WatchedStore watched{*store};
};

// What one round of the showcase showed.
struct Round {
  std::array<int, 2> characters{};
  int number = 0;
  bool hit1 = false, hit2 = false;  // each fighter lost HP
  bool ended = false;
};

// The fighter's body box, which the camera's follower of it copies.
Vector3 BodyBoxOf(const game::Player& p) { return p.transform()->Find("BodyBox")->position(); }

// Inside the view of an orthographic camera looking along the fight plane, with `slack` to spare.
bool InView(const engine::Camera& lens, Vector3 p, float slack) {
  const Vector3 c = lens.transform()->position();
  const float half = lens.orthographicSize;
  return std::abs(p.z - c.z) <= half * lens.aspect + slack && std::abs(p.y - c.y) <= half + slack;
}

TEST_F(ShowcaseTest, TwoBotsFightMatchAfterMatchInTheShowcaseAndTheSaveIsNeverWritten) {
  constexpr int kMatches = 3;
  constexpr int kMaxFrames = 60 * 60 * 30;
  engine.LoadSceneNow(content::kShowcase);

  std::vector<Round> rounds;
  engine::Ref<GameManager> current;
  bool close = false, wide = false, cinematic = false;
  int frames = 0, framesFollowerBehind = 0, framesPlayed = 0, framesBothInView = 0;
  int matchesStarted = 0;
  for (int frame = 0; frame < kMaxFrames && matchesStarted <= kMatches; ++frame) {
    engine.RunFrames(1);
    ++frames;
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, content::kShowcase) << "frame " << frame;
    ASSERT_NE(GameManager::Instance, nullptr);
    ASSERT_TRUE(gm().isExhibition);
    ASSERT_NE(gm().exhibition(), nullptr);
    ASSERT_TRUE(gm().player1 && gm().player2);
    game::Player& p1 = *gm().player1;
    game::Player& p2 = *gm().player2;

    if (current.get() != GameManager::Instance) {
      // A reloaded showcase: the next round, or the first of the next match.
      current = GameManager::Instance;
      rounds.push_back({bout().characters, gm().round});
      if (gm().round == 1) ++matchesStarted;
      EXPECT_NE(bout().characters[0], bout().characters[1]);
      EXPECT_EQ(gm().cameraFollow.get(), nullptr) << "no fight camera in the showcase";
      for (game::Player* p : {&p1, &p2}) {
        const auto* bot = p->GetComponent<game::AI>();
        ASSERT_NE(bot, nullptr) << "both fighters keep their bot";
        EXPECT_TRUE(bot->isAutopilot);
      }
      continue;  // built at the end of the frame: it plays from the next
    }
    Round& round = rounds.back();
    round.hit1 = round.hit1 || p1.hp < p1.maxHP;
    round.hit2 = round.hit2 || p2.hp < p2.maxHP;
    round.ended = round.ended || gm().statusGame == game::StatusGame::End;
    cinematic = cinematic || p1.isSkilling || p2.isSkilling || p1.isUltimating || p2.isUltimating ||
                p1.isGrabing || p2.isGrabing;

    engine::Camera* lens = engine::Camera::main();
    ASSERT_NE(lens, nullptr);
    auto* follow = lens->GetComponent<game::CameraFollow2>();
    ASSERT_NE(follow, nullptr);
    ASSERT_TRUE(follow->player1 && follow->player2);
    // A fighter moved after its follower took its place this frame (a flash, a throw) is caught up
    // with the next.
    for (const auto& [follower, fighter] : {std::pair{follow->player1, &p1}, std::pair{follow->player2, &p2}})
      if (Vector3::Distance(follower->position(), BodyBoxOf(*fighter)) > 1e-3f) ++framesFollowerBehind;
    ASSERT_EQ(lens->transform()->position(), follow->player1->Find("PositionCamera")->position());
    close = close || std::abs(lens->orthographicSize - game::CameraFollow2::kCloseSize) < 0.01f;
    wide = wide || std::abs(lens->orthographicSize - game::CameraFollow2::kWideSize) < 0.01f;
    // Knocked apart further than the widest view spans, the two cannot both be in it: those frames are
    // left out of the count.
    const Vector3 gap = BodyBoxOf(p1) - BodyBoxOf(p2);
    const float wideHalf = game::CameraFollow2::kWideSize;
    const bool fits = std::abs(gap.z) < 2.0f * wideHalf * lens->aspect && std::abs(gap.y) < 2.0f * wideHalf;
    if (gm().statusGame == game::StatusGame::Playing && fits) {
      ++framesPlayed;
      if (InView(*lens, BodyBoxOf(p1), 1.0f) && InView(*lens, BodyBoxOf(p2), 1.0f)) ++framesBothInView;
    }
    const auto tags = engine::FindObjectsOfType<game::FaceCamera>();
    ASSERT_EQ(tags.size(), 2u) << "frame " << frame;
    for (game::FaceCamera* tag : tags)
      ASSERT_NEAR(Vector3::Dot(tag->transform()->forward(), lens->transform()->forward()), 1.0f, 1e-4f);
  }

  ASSERT_GT(matchesStarted, kMatches) << "the showcase stopped going round";
  std::set<std::array<int, 2>> pairs;
  for (size_t i = 0; i + 1 < rounds.size(); ++i) {
    const Round& r = rounds[i];
    SCOPED_TRACE("round " + std::to_string(i));
    EXPECT_TRUE(r.ended) << "a round ends before the next starts";
    EXPECT_TRUE(r.hit1 && r.hit2) << "hits land on both sides";
    const Round& next = rounds[i + 1];
    if (next.number == 1) {
      pairs.insert(next.characters);
    } else {
      EXPECT_EQ(next.number, r.number + 1);
      EXPECT_EQ(next.characters, r.characters) << "a match keeps its pair";
    }
  }
  EXPECT_GT(pairs.size(), 1u) << "each match draws its pair anew";
  EXPECT_TRUE(close) << "the fighters never came close inside the box";
  EXPECT_TRUE(wide) << "the view never widened";
  EXPECT_TRUE(cinematic) << "no skill, ultimate or grab played without the fight camera";
  EXPECT_LT(framesFollowerBehind, frames / 100) << "the camera's followers lost their fighters";
  EXPECT_GT(framesBothInView, framesPlayed * 9 / 10) << "the camera lost the fighters";
  EXPECT_TRUE(watched.written.empty()) << "the showcase wrote:" << Keys(watched.written);
}

TEST_F(ShowcaseTest, NoControlsOrPanelsShowAndNoResultPanelEver) {
  engine.LoadSceneNow(content::kShowcase);
  engine.RunFrames(1);
  GameManager& g = gm();
  for (const engine::Ref<engine::GameObject>& go :
       {g.player1UI, g.player2UI, g.attackButton, g.guardButton, g.chargeButton, g.dashButton, g.flashButton,
        g.powerUpButton, g.fireButton, g.skillButton, g.ultimateButton, g.grabButton}) {
    ASSERT_TRUE(go);
    EXPECT_FALSE(go->activeInHierarchy()) << go->name;
  }
  ASSERT_TRUE(g.moveJoystick);
  EXPECT_FALSE(g.moveJoystick->gameObject()->activeInHierarchy());
  EXPECT_FALSE(g.mainCanvas->transform()->Find("Button_Pause")->gameObject()->activeInHierarchy());

  // A whole match: its end leads to the next match's first round, never to the result panel.
  engine::Ref<GameManager> current = &g;
  bool nextMatch = false;
  for (int frame = 0; frame < 60 * 60 * 15 && !nextMatch; ++frame) {
    engine.RunFrames(1);
    ASSERT_FALSE(gm().winUI->activeSelf() || gm().loseUI->activeSelf()) << "frame " << frame;
    if (current.get() == GameManager::Instance) continue;
    current = GameManager::Instance;
    nextMatch = gm().round == 1;
  }
  EXPECT_TRUE(nextMatch);
}

TEST_F(ShowcaseTest, WhatTheSaveHandsOverToAFightDoesNotReachTheShowcase) {
  // The user was training, one round up: a training fighter never falls, and the round count comes
  // from the saved score. Neither belongs to the attract mode.
  store->SetString(game::match_keys::kTypeOffline, "Training");
  store->SetInt(game::match_keys::kScorePlayer1, 1);
  engine.LoadSceneNow(content::kShowcase);
  engine.RunFrames(1);
  EXPECT_EQ(gm().round, 1);
  EXPECT_EQ(gm().Mode(), game::OfflineMode::Exhibition);
  for (int frame = 0; frame < 60 * 60 * 10 && gm().round == 1; ++frame) engine.RunFrames(1);
  EXPECT_EQ(gm().round, 2) << "a fighter fell and the next round began";
  EXPECT_EQ(gm().Score(1) + gm().Score(2), 1);
  EXPECT_EQ(store->GetInt(game::match_keys::kScorePlayer1), 1);
  EXPECT_EQ(store->GetInt(game::match_keys::kScorePlayer2), 0);
  EXPECT_TRUE(watched.written.empty()) << "the showcase wrote:" << Keys(watched.written);
}

TEST_F(ShowcaseTest, LeavingMidMatchLeavesTheNextFightAsTheSaveHasIt) {
  engine.LoadSceneNow(content::kShowcase);
  // Play until a round has been scored, then leave for a fight of the user's.
  for (int frame = 0; frame < 60 * 60 * 10 && gm().round < 2; ++frame) engine.RunFrames(1);
  ASSERT_EQ(gm().round, 2);
  engine::SavedState::SetString(game::match_keys::kTypeOffline, "Campaign");
  watched.written.clear();

  engine.LoadSceneNow(content::kGameplayOffline);
  engine.RunFrames(1);
  EXPECT_EQ(game::Exhibition::Instance, nullptr) << "the exhibition ends with its scene";
  EXPECT_FALSE(gm().isExhibition);
  EXPECT_EQ(gm().round, 1);
  EXPECT_EQ(gm().Score(1) + gm().Score(2), 0);
  EXPECT_FALSE(engine::SavedState::HasKey(game::match_keys::kScorePlayer1));
  EXPECT_FALSE(engine::SavedState::HasKey(game::match_keys::kScorePlayer2));
}

}  // namespace
}  // namespace content_test
