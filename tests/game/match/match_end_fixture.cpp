/*
 * Adds a win and a lose panel to the fight scene, brings a match to its deciding round, ends it
 * and finds the widgets that should have changed. StartDecidingRound has to come before Decide,
 * because it loads the scene and supplies the panels that the match end fills. Decide also records
 * the outcome, and the accessors use it to choose the panel they read. They go by child position,
 * so they depend on the creation order in BuildResultPanel.
 */
#include "tests/game/match/match_end_fixture.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/fighter/scene_paths.h"
#include "game/match/result_panel.h"
#include "game/rules/match_keys.h"

namespace fight_test {

namespace {

using engine::GameObject;
using engine::Transform;

GameObject* Child(const char* name, GameObject* parent) {
  return engine::CreateGameObject(name, parent->transform());
}
template <class T>
T* With(const char* name, GameObject* parent) {
  return Child(name, parent)->AddComponent<T>();
}

// Laid out unlike the content's panel ("Rewards" first, other names), which the match end reaches only
// through the panel's ResultPanel.
GameObject* BuildResultPanel(const char* name) {
  GameObject* panel = engine::CreateGameObject(name);
  auto* parts = panel->AddComponent<game::ResultPanel>();
  // Title is child 0, which makes Content child 1, the position from which both RewardList and
  // Card start.
  Child("Title", panel);
  GameObject* content = Child("Content", panel);
  parts->content = content;

  GameObject* rewards = Child("Rewards", content);
  Child("Caption", rewards);
  GameObject* list = Child("List", rewards);
  // The list holds StageCleared, ExpReward and Upgrade at 0 to 2, then the twelve icons at 3 to
  // 14. RewardIcon adds 3 to the element for this reason.
  parts->stageCleared = Child("StageCleared", list);
  GameObject* exp = Child("ExpReward", list);
  parts->expReward = exp;
  Child("Icon", exp);
  parts->expRewardValue = With<engine::Text>("Value", exp);
  parts->upgrade = Child("Upgrade", list);
  parts->upgrade->SetActive(false);
  for (int e = 0; e < 12; ++e) {
    GameObject* icon = Child("RewardIcon", list);
    // Icons start hidden, as do the upgrade sign, the level-up badge and the whole panel, so one
    // that is seen later was switched on by the match end.
    icon->SetActive(false);
    parts->rewardIcons.emplace_back(icon);
  }

  GameObject* card = Child("Card", Child("Information", content));
  parts->portrait = With<engine::Image>("Portrait", card);
  parts->level = With<engine::Text>("Level", card);
  parts->characterName = With<engine::Text>("Name", card);
  // The caption occupies position 3 of the card and moves CP to 4, the number that InfoLabel takes
  // for it.
  Child("CPCaption", card);
  parts->cp = With<engine::Text>("CP", card);
  GameObject* bar = Child("Exp", card);
  parts->exp = bar->AddComponent<engine::Slider>();
  Child("Background", bar);
  Child("FillArea", bar);
  parts->expText = With<engine::Text>("ExpText", bar);
  GameObject* badge = Child("SignLevelUp", card);
  parts->levelUp = badge;
  Child("Caption", badge);
  parts->levelsGained = With<engine::Text>("Value", Child("Count", badge));
  badge->SetActive(false);

  panel->SetActive(false);
  return panel;
}

}  // namespace

MatchEndTest::MatchEndTest() {
  // The menu, for the ways out of a match.
  engine::SceneManager::Register("MainMenu", [] {});
}

// The hand-over is a copy, so its scores can be set to 1 each without touching the caller's. The
// panels are added after StartFight because the manager they are assigned to is created by the
// scene load.
void MatchEndTest::StartDecidingRound(HandOver h) {
  h.score1 = 1;
  h.score2 = 1;
  StartFight(h);
  gm().winUI = BuildResultPanel("WinUI");
  gm().loseUI = BuildResultPanel("LoseUI");
  gm().greenColor = kGreen;
  Seconds(2.6f);
}

// Outcome and score are written before the status turns to End, so the match end finds them
// complete when it reacts. The stored score is raised by one, from 1 to 2 after
// StartDecidingRound. The 4.6 seconds are the two waits, 4 and 0.5, with 0.1 to spare.
void MatchEndTest::Decide(bool userWins) {
  userWon = userWins;
  gm().isWin = userWins;
  const char* key = userWins ? game::match_keys::kScorePlayer1 : game::match_keys::kScorePlayer2;
  engine::SavedState::SetInt(key, engine::SavedState::GetInt(key) + 1);
  gm().statusGame = game::StatusGame::End;
  // The banner's 4 s, then the match end's own half second.
  Seconds(4.6f);
}

// Before Decide has run, userWon is false and this gives the lose panel.
Transform* MatchEndTest::Panel() {
  const engine::Ref<GameObject>& panel = userWon ? gm().winUI : gm().loseUI;
  return panel ? panel->transform() : nullptr;
}

Transform* MatchEndTest::RewardList() { return game::ChildAt(Panel(), {1})->Find("Rewards")->GetChild(1); }
Transform* MatchEndTest::Card() { return game::ChildAt(Panel(), {1})->Find("Information")->GetChild(0); }

Transform* MatchEndTest::StageCleared() { return game::ChildAt(RewardList(), {0}); }
Transform* MatchEndTest::ExpReward() { return game::ChildAt(RewardList(), {1}); }
Transform* MatchEndTest::UpgradeSign() { return game::ChildAt(RewardList(), {2}); }
Transform* MatchEndTest::RewardIcon(int element) { return game::ChildAt(RewardList(), {3 + element}); }
Transform* MatchEndTest::LevelUpBadge() { return Card()->Find("SignLevelUp"); }

engine::Text* MatchEndTest::ExpRewardNumber() { return game::ComponentAt<engine::Text>(ExpReward(), {1}); }
engine::Text* MatchEndTest::InfoLabel(int child) { return game::ComponentAt<engine::Text>(Card(), {child}); }
// Goes through Count, which is child 1 of the badge after Caption, to the Value inside it.
engine::Text* MatchEndTest::LevelsGained() { return game::ComponentAt<engine::Text>(LevelUpBadge(), {1, 0}); }
engine::Text* MatchEndTest::ExpBarLabel() {
  return game::ComponentAt<engine::Text>(Card()->Find("Exp"), {2});
}
engine::Slider* MatchEndTest::ExpBar() {
  return Card()->Find("Exp")->gameObject()->GetComponent<engine::Slider>();
}

// Builds the key that the ladder's level is stored under: Challenge, 0, 0 gives
// Challenge0Element0CharacterLevel. It must run before the match end reads the level.
void SetOpponentLevel(const std::string& ladder, int c, int e, int level) {
  engine::SavedState::SetInt(ladder + std::to_string(c) + "Element" + std::to_string(e) + "CharacterLevel",
                             level);
}

}  // namespace fight_test
