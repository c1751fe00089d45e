// The end of a decided match: the result panel, the experience and level-ups, the ladder result of the
// mode played, the double experience, and leaving the match.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/store/saved_state.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/fighter/scene_paths.h"
#include "game/match/game_manager.h"
#include "game/match/result_panel.h"
#include "game/match/ui_access.h"
#include "game/menus/sound_manager.h"
#include "game/progression/database.h"
#include "game/rules/match_keys.h"

namespace game {

namespace {

using engine::SavedState;
using engine::Transform;

constexpr const char* kUpgrade = "Upgrade";
constexpr const char* kCountRateGame = "CountRateGame";
constexpr const char* kElo = "Elo";
constexpr const char* kYes = "OK";
constexpr int kEloLostByQuitting = 15;

// The parts of the panel showing; an empty set of parts without one (every write below is skipped).
const ResultPanel& PartsOf(const engine::Ref<engine::GameObject>& panel) {
  // One empty panel is shared by every call and lives for the whole run, so the returned reference
  // stays valid. Its references are null and its icon list is empty, which is what makes Show,
  // Write and ShowRewardIcon skip.
  static const ResultPanel kNone;
  const ResultPanel* parts = panel ? panel->GetComponent<ResultPanel>() : nullptr;
  return parts ? *parts : kNone;
}

void Show(const engine::Ref<engine::GameObject>& part, bool show) {
  if (part) part->SetActive(show);
}

void Write(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void Write(const engine::Ref<engine::Text>& label, std::string text, engine::Color color) {
  if (!label) return;
  label->text = std::move(text);
  label->color = color;
}

// Stages index the icon list from 0. A negative stage, or one past the last icon, changes nothing.
void ShowRewardIcon(const ResultPanel& parts, int stage, bool show) {
  if (stage >= 0 && stage < static_cast<int>(parts.rewardIcons.size()))
    Show(parts.rewardIcons[static_cast<size_t>(stage)], show);
}

// Clamps before narrowing, so a total of 2147483650 is stored as 2147483647 instead of wrapping to
// a negative number.
int ToInt(int64_t v) {
  return static_cast<int>(
      std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void PlayClick() {
  if (SoundManager::Instance) SoundManager::Instance->PlayClickRight();
}

}  // namespace

// Started by HandleNextRound once a side has won enough rounds. The checkpoint has to stay last,
// after the rewards and the match count are written, or it would miss them.
engine::Sequence GameManager::HandleEndGame() {
  co_await engine::WaitSeconds(0.5f);
  ShowParentOf(statusEndGameText, false);
  if (statusNetwork == StatusNetwork::Offline) ShowMatchResult();
  // Online and offline matches both count; an exhibition never gets here.
  SavedState::SetInt(kCountRateGame, SavedState::GetInt(kCountRateGame) + 1);
  // The match's rewards are in: a restore of a damaged save will not lose them.
  SavedState::Checkpoint();
}

// Takes the figures from before the match, grants what the mode pays, and only then fills the
// panel, because ShowInformation reads the database again.
void GameManager::ShowMatchResult() {
  const engine::Ref<engine::GameObject>& panel = isWin ? winUI : loseUI;
  if (panel) panel->SetActive(true);
  const ResultPanel* shown = panel ? panel->GetComponent<ResultPanel>() : nullptr;
  handle = shown ? shown->content : nullptr;
  // A missing panel or part is only logged. The rewards below are granted all the same, as the
  // writes to the panel skip whatever is null.
  if (!shown) {
    engine::Log::Error("GameManager: no result panel to show the match's rewards on");
  } else if (const auto missing = shown->Missing(); !missing.empty()) {
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    engine::Log::Error("GameManager: the result panel lacks ", names);
  }
  const ResultPanel& parts = PartsOf(panel);

  Database* db = Database::Instance;
  if (!db) {
    engine::Log::Error("GameManager: no Database to grant the match's rewards");
    return;
  }
  // Read before anything is granted: oldLevel and oldCP are the "before" side of the panel's
  // comparison, and GrantExp starts from x and need.
  const int id = SavedState::GetInt(match_keys::kIDMainPlayer);
  oldLevel = db->ReturnLevelCharacter(id);
  const int maxLevel = db->ReturnMaxLevel(id);
  const int x = db->ReturnExpCharacter(id);
  const int need = db->ReturnExpToNextLevel(oldLevel);
  oldCP = db->ReturnCP(id);

  // A win earns the opponent's full worth, a loss a third of it.
  const auto expFor = [&](int opponentLevel) {
    // The integer division drops the remainder: a base of 100 pays 100 for a win and 33 for a
    // loss.
    const int base = db->ReturnExpReceiveByLevel(opponentLevel);
    return isWin ? base : base / 3;
  };
  // Reads expReceive when called, not when defined, so each mode must set it first.
  const auto showExpReward = [&] {
    Show(parts.expReward, true);
    Write(parts.expRewardValue, std::to_string(expReceive));
  };
  // Only the experience: a lost fight, a replayed stage, the tournament and the challenge.
  const auto experienceOnly = [&](int e) {
    Show(parts.stageCleared, false);
    showExpReward();
    GrantExp(id, x, need);
    Show(parts.upgrade, false);
    ShowRewardIcon(parts, e, false);
  };

  switch (CurrentOfflineMode()) {
    case OfflineMode::Campaign: {
      const int e = SavedState::GetInt(match_keys::kCurrentIDCampaign);
      expReceive = expFor(db->ReturnLevelCharacterEnemyCampaign(id, e));
      // Only the first win of a stage goes past this check, so the maximum level, the upgrade and
      // the unlocks below are given once per stage.
      if (!isWin || db->ReturnCompleteCampaign(id, e) == kYes) {
        experienceOnly(e);
        break;
      }
      Show(parts.stageCleared, true);
      db->SetMaxLevel(id, maxLevel + 1);
      showExpReward();
      GrantExp(id, x, need);
      // Stages 1, 3, 5 and so on add one to the saved upgrade count; stages 0, 2, 4 do not.
      const bool odd = e % 2 != 0;
      Show(parts.upgrade, odd);
      if (odd) SavedState::SetInt(kUpgrade, SavedState::GetInt(kUpgrade) + 1);
      ShowRewardIcon(parts, e, true);
      // Stages 0 to 3 unlock the inventory entry of the same number and stages 4 to 7 unlock runes
      // 0 to 3, so stage 5 gives rune 1. Later stages unlock neither.
      if (e >= 0 && e <= 3) db->SetAvailableInventory(id, e);
      if (e >= 4 && e <= 7) db->SetAvailableRune(id, e - 4);
      db->SetCompleteCampaign(id, e);
      break;
    }
    case OfflineMode::Tournament: {
      const int e = SavedState::GetInt(match_keys::kCurrentIDTournament);
      expReceive = expFor(db->ReturnLevelCharacterEnemyTournament(id, e));
      experienceOnly(e);
      // A lost fight starts the whole tournament over; the menu awards the title.
      if (isWin)
        db->SetCompleteTournament(id, e);
      else
        db->SetFailedTournament(id);
      break;
    }
    case OfflineMode::Challenge: {
      const int e = SavedState::GetInt(match_keys::kCurrentIDChallenge);
      expReceive = expFor(db->ReturnLevelCharacterEnemyChallenge(id, e));
      experienceOnly(e);
      break;
    }
    // These modes grant nothing here, but the panel still receives the character's current figures
    // below.
    case OfflineMode::Training:
    case OfflineMode::Other:
    case OfflineMode::Exhibition:
      break;
  }
  // The total shown so far, to which X2Exp adds the same reward again.
  expOriginal = expReceive;
  ShowInformation(oldLevel);
}

// Adds expReceive to x, the experience within the current level, and levels up while the total
// covers need. With x 80, a reward of 150 and need 100, the total of 230 leaves 130 after one
// level; if the next level needs 120, a second level follows and 10 is saved. A total equal to
// need also levels up, leaving 0. Callers must have checked that the Database exists.
void GameManager::GrantExp(int id, int x, int need) {
  Database& db = *Database::Instance;
  // Wide, so a damaged saved value cannot overflow the sum.
  int64_t total = int64_t{x} + expReceive;
  if (total < need) {
    db.SetExpCharacter(id, ToInt(total));
    return;
  }
  // No level cap: as many levels as the experience covers.
  isLevelUp = true;
  total -= need;
  for (;;) {
    db.NextLevelCharacter(id);
    // Saved after each level, before the next threshold is read, so the last value written is the
    // remainder that no longer covers a level.
    db.SetExpCharacter(id, ToInt(total));
    need = db.ReturnExpToNextLevel(db.ReturnLevelCharacter(id));
    if (total < need) break;
    total -= need;
  }
}

// Shows the state after the grants, read afresh from the database, so it must run after GrantExp.
// levelShown matters only while no level was gained. Callers must have checked that the Database
// exists.
void GameManager::ShowInformation(int levelShown) {
  Database& db = *Database::Instance;
  const int id = SavedState::GetInt(match_keys::kIDMainPlayer);
  const int level = db.ReturnLevelCharacter(id);
  const int cp = db.ReturnCP(id);
  const int exp = db.ReturnExpCharacter(id);
  const int need = db.ReturnExpToNextLevel(level);

  const ResultPanel& parts = PartsOf(isWin ? winUI : loseUI);
  if (parts.portrait && id >= 0 && id < static_cast<int>(listAvatar.size()))
    parts.portrait->sprite = listAvatar[static_cast<size_t>(id)];
  Write(parts.characterName, "CHARACTER#" + std::to_string(id + 1));
  // Divided as floats: 30 of 120 fills a quarter of the bar, where integer division would give 0.
  if (parts.exp) parts.exp->SetValue(static_cast<float>(exp) / static_cast<float>(need));
  Write(parts.expText, std::to_string(exp) + "/" + std::to_string(need));

  // GrantExp sets isLevelUp and nothing here clears it, so a second pass from X2Exp still counts
  // from oldLevel: from level 3 to 4, then to 5, shows 2 levels gained.
  Show(parts.levelUp, isLevelUp);
  if (isLevelUp) {
    Write(parts.levelsGained, std::to_string(level - oldLevel));
    Write(parts.level, "LV." + std::to_string(level), greenColor);
    Write(parts.cp, std::to_string(oldCP) + " -> " + std::to_string(cp), greenColor);
  } else {
    Write(parts.level, "LV." + std::to_string(levelShown));
    Write(parts.cp, std::to_string(oldCP));
  }
}

// Run by the ad's reward sequence. It grants expReceive a second time, reading level and
// experience anew because the first grant has already moved them. A reward of 100 then shows as
// 200.
void GameManager::X2Exp() {
  Database* db = Database::Instance;
  if (!db) return;
  const int id = SavedState::GetInt(match_keys::kIDMainPlayer);
  const int level = db->ReturnLevelCharacter(id);
  const int x = db->ReturnExpCharacter(id);
  const int need = db->ReturnExpToNextLevel(level);
  expOriginal += expReceive;
  Write(PartsOf(isWin ? winUI : loseUI).expRewardValue, std::to_string(expOriginal), greenColor);
  GrantExp(id, x, need);
  ShowInformation(level);
}

void GameManager::ExitGame() {
  // Leaving the realtime service comes with the online work; offline there is nothing to leave.
  PlayClick();
  engine::SceneManager::LoadScene("MainMenu");
  // The match can be left from the pause panel while the time scale is 0, so leaving also starts
  // the return to normal pace.
  StartSequence(ReturnTimeScaleNormal());
}

// Quitting online during the count-in or the fight costs 15 points, so 1000 becomes 985. Once the
// round has ended, or offline, it costs nothing.
void GameManager::OnApplicationQuit() {
  if (statusNetwork != StatusNetwork::Online) return;
  if (statusGame == StatusGame::Start || statusGame == StatusGame::Playing)
    SavedState::SetInt(kElo, SavedState::GetInt(kElo) - kEloLostByQuitting);
  // Online, the realtime service is left here once the online work brings one.
}

}  // namespace game
