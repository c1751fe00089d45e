// Opponent ladders: building campaign, tournament and challenge opponents; completion marks,
// tournament failure and titles.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/random.h"
#include "engine/store/saved_state.h"
#include "game/progression/database.h"
#include "game/progression/full_stat.h"
#include "game/progression/progression_keys.h"

namespace game {

namespace keys = progression_keys;
using engine::SavedState;

namespace {

// Every ladder build draws its own order of all twelve characters; element e fights the e-th.
std::vector<int> RandomOrderOfCharacters() {
  // Starts empty and grows by rejection: a draw that is already in the list is thrown away and
  // drawn again. The number of random draws therefore varies from build to build, and the loop
  // ends only when each id is in exactly once.
  std::vector<int> order;
  while (static_cast<int>(order.size()) < keys::kCharacterCount) {
    // The upper end of Range is exclusive, so the ids drawn are 0 to 11.
    const int id = engine::Random::Range(0, keys::kCharacterCount);
    if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
  }
  return order;
}

// StatSuffix(0, "Full") gives "CharacterHPFull", the tail that ElementKey puts after the element
// number. The readers further down spell these tails out as literals, so a renamed stat or tail
// must change in both places or they would read keys that no build writes.
std::string StatSuffix(int stat, const char* tail) {
  return keys::Key("Character", keys::kStatNames[stat], tail);
}

// Ten marks though a tournament has five elements: clearing the unused ones costs nothing, and saves
// have always held them.
constexpr int kTournamentMarksCleared = 10;

}  // namespace

// No character meets the user twice in one ladder, because each element takes its own place in the
// order. The order is indexed unchecked, so elements must not exceed twelve: the campaign uses the
// whole order, the tournament its first five places and the challenge its first four.
void Database::BuildLadder(const char* ladder, int c, int elements, ShapeOfElement shape) {
  const std::vector<int> order = RandomOrderOfCharacters();
  // The shape of an element is worked out just before that element is built and saved. Building
  // again overwrites the opponents but leaves the completion marks as they were.
  for (int e = 0; e < elements; ++e) BuildOpponent(ladder, c, e, order[e], shape(*this, c, e));
}

// Draw order: each stat's starting roll and then its level gains, stat by stat; then the items, then the
// runes, in stat order. The opponent's own saved character is only read for its stars.
void Database::BuildOpponent(const char* ladder, int c, int e, int o, const OpponentShape& shape) {
  // Summed in 64 bits and clamped only when saved, so a long run of gains cannot overflow on the
  // way.
  std::array<int64_t, keys::kStatCount> base{};
  for (int stat = 0; stat < keys::kStatCount; ++stat) {
    const int stars = ReturnStar(o, stat);
    base[stat] = RollStartingStat(stat, stars);
    // Counting starts at 1 because the starting roll already stands for level 1: level 5 adds four
    // gains, and a level of 1 or below adds none.
    for (int gain = 1; gain < shape.level; ++gain) base[stat] += RollLevelGain(stat, stars);
  }
  // A stat without an item keeps 0 and draws nothing, so the shape also decides how many random
  // numbers a build uses up.
  std::array<int64_t, keys::kStatCount> item{};
  for (int stat = 0; stat < keys::kStatCount; ++stat)
    if (shape.items[stat])
      for (int n = 0; n < shape.itemLevel; ++n) item[stat] += RollItemGain(stat);
  // Runes add up to a percentage of the base stat, not to a flat bonus. They are rolled as often
  // as the items, since both go by itemLevel.
  std::array<int64_t, keys::kStatCount> rune{};
  for (int stat = 0; stat < keys::kStatCount; ++stat)
    if (shape.runes[stat])
      for (int n = 0; n < shape.itemLevel; ++n) rune[stat] += RollRuneGain();

  using progression_math::ClampToInt;
  // Only the totals are kept: the single item and rune sums are gone after this call, and what
  // remains of them is the item level and their share in the full stats.
  SavedState::SetInt(keys::ElementKey(ladder, c, e, "Character"), o);
  SavedState::SetInt(keys::ElementKey(ladder, c, e, "CharacterLevel"), shape.level);
  SavedState::SetInt(keys::ElementKey(ladder, c, e, "CharacterLevelItem"), shape.itemLevel);
  // "Original" is the stat after level gains but before items and runes.
  for (int stat = 0; stat < keys::kStatCount; ++stat)
    SavedState::SetInt(keys::ElementKey(ladder, c, e, StatSuffix(stat, "Original")), ClampToInt(base[stat]));
  for (int stat = 0; stat < keys::kStatCount; ++stat) {
    // With base 200, item 30 and rune 15 this gives 200 + 30 + 200 × 15 / 100 = 260. Each input is
    // clamped first because FullStat takes ints.
    const int full =
        progression_math::FullStat(ClampToInt(base[stat]), ClampToInt(item[stat]), ClampToInt(rune[stat]));
    SavedState::SetInt(keys::ElementKey(ladder, c, e, StatSuffix(stat, "Full")), full);
  }
}

// A campaign opponent at element e carries what winning elements 0..e-1 hands the user: the item of
// stat k from element k + 1 on, the rune of stat k from element k + 5 on.
void Database::CreateDatableCampaign(int c) {
  BuildLadder(keys::kCampaign, c, keys::kCampaignElements, [](Database&, int, int e) {
    OpponentShape shape;
    // Levels are odd numbers, from 1 at element 0 to 23 at element 11.
    shape.level = 2 * e + 1;
    // Element 0 gets item level 0 and so no bonus rolls at all; elements 10 and 11 both stay at
    // 10.
    shape.itemLevel = std::min(e, 10);
    // Element 3 has items for HP, damage and defense but no runes. All four items are there from
    // element 4 on, the first rune comes at element 5 and the last at element 8.
    for (int stat = 0; stat < keys::kStatCount; ++stat) {
      shape.items[stat] = e >= stat + 1;
      shape.runes[stat] = e >= stat + 5;
    }
    return shape;
  });
}

// The tournament number only goes into the saved keys; the shape depends on the element alone, so
// all tournaments are equally hard apart from the rolls and the characters drawn.
void Database::CreateDatableTournament(int i) {
  BuildLadder(keys::kTournament, i, keys::kTournamentElements, [](Database&, int, int e) {
    OpponentShape shape;
    // Gives levels 5, 8, 11, 14 and 17.
    shape.level = 3 * e + 5;
    // Gives item levels 1, 4, 7, 10 and 10: the cap of 9 applies before the 1 is added.
    shape.itemLevel = std::min(3 * e, 9) + 1;
    shape.items.fill(true);
    shape.runes.fill(true);
    return shape;
  });
}

// The opponents match the level of the character whose challenge it is, read anew for each element.
void Database::CreateDatableChallenge(int i) {
  // The lambda captures nothing, so the database and the character id reach it as parameters.
  BuildLadder(keys::kChallenge, i, keys::kChallengeElements, [](Database& db, int c, int e) {
    OpponentShape shape;
    // The level is fixed into the saved opponents at build time. If the character levels up later,
    // they stay as they are until the ladder is built again.
    shape.level = db.ReturnLevelCharacter(c);
    // Gives item levels 1, 4, 7 and 10, whatever the character's level.
    shape.itemLevel = 3 * e + 1;
    shape.items.fill(true);
    shape.runes.fill(true);
    return shape;
  });
}

// All opponent readers go through here. An element that was never built reads 0, as any number
// without a saved value does.
int Database::ReturnEnemyValue(const char* ladder, int c, int e, const char* suffix) {
  return SavedState::GetInt(keys::ElementKey(ladder, c, e, suffix));
}
// Adds the saved full stats, so items and runes are already counted; the sum is clamped to the int
// range.
int Database::ReturnCPEnemy(const char* ladder, int c, int e) {
  return progression_math::SumOfFour(ReturnEnemyValue(ladder, c, e, "CharacterHPFull"),
                                     ReturnEnemyValue(ladder, c, e, "CharacterDamageFull"),
                                     ReturnEnemyValue(ladder, c, e, "CharacterDefenseFull"),
                                     ReturnEnemyValue(ladder, c, e, "CharacterMagicFull"));
}

// The id picks one of the twelve characters, but the stats to fight with are those saved under the
// ladder, not that character's own.
int Database::ReturnIDEnemyCampaign(int c, int e) {
  return ReturnEnemyValue(keys::kCampaign, c, e, "Character");
}
int Database::ReturnIDEnemyChallenge(int c, int e) {
  return ReturnEnemyValue(keys::kChallenge, c, e, "Character");
}
int Database::ReturnIDEnemyTournament(int c, int e) {
  return ReturnEnemyValue(keys::kTournament, c, e, "Character");
}
int Database::ReturnLevelCharacterEnemyCampaign(int c, int e) {
  return ReturnEnemyValue(keys::kCampaign, c, e, "CharacterLevel");
}
int Database::ReturnLevelCharacterEnemyChallenge(int c, int e) {
  return ReturnEnemyValue(keys::kChallenge, c, e, "CharacterLevel");
}
int Database::ReturnLevelCharacterEnemyTournament(int c, int e) {
  return ReturnEnemyValue(keys::kTournament, c, e, "CharacterLevel");
}
// One level covers both items and runes, and it is saved even where the shape leaves some of them
// out.
int Database::ReturnLevelItemEnemyCampaign(int c, int e) {
  return ReturnEnemyValue(keys::kCampaign, c, e, "CharacterLevelItem");
}
int Database::ReturnLevelItemEnemyChallenge(int c, int e) {
  return ReturnEnemyValue(keys::kChallenge, c, e, "CharacterLevelItem");
}
int Database::ReturnLevelItemEnemyTournament(int c, int e) {
  return ReturnEnemyValue(keys::kTournament, c, e, "CharacterLevelItem");
}

// These suffixes must stay letter for letter what StatSuffix builds from kStatNames.
int Database::ReturnFullHPEnemyCampaign(int c, int e) {
  return ReturnEnemyValue(keys::kCampaign, c, e, "CharacterHPFull");
}
int Database::ReturnFullDamageEnemyCampaign(int c, int e) {
  return ReturnEnemyValue(keys::kCampaign, c, e, "CharacterDamageFull");
}
int Database::ReturnFullDefenseEnemyCampaign(int c, int e) {
  return ReturnEnemyValue(keys::kCampaign, c, e, "CharacterDefenseFull");
}
int Database::ReturnFullMagicEnemyCampaign(int c, int e) {
  return ReturnEnemyValue(keys::kCampaign, c, e, "CharacterMagicFull");
}
int Database::ReturnFullHPEnemyChallenge(int c, int e) {
  return ReturnEnemyValue(keys::kChallenge, c, e, "CharacterHPFull");
}
int Database::ReturnFullDamageEnemyChallenge(int c, int e) {
  return ReturnEnemyValue(keys::kChallenge, c, e, "CharacterDamageFull");
}
int Database::ReturnFullDefenseEnemyChallenge(int c, int e) {
  return ReturnEnemyValue(keys::kChallenge, c, e, "CharacterDefenseFull");
}
int Database::ReturnFullMagicEnemyChallenge(int c, int e) {
  return ReturnEnemyValue(keys::kChallenge, c, e, "CharacterMagicFull");
}
int Database::ReturnFullHPEnemyTournament(int c, int e) {
  return ReturnEnemyValue(keys::kTournament, c, e, "CharacterHPFull");
}
int Database::ReturnFullDamageEnemyTournament(int c, int e) {
  return ReturnEnemyValue(keys::kTournament, c, e, "CharacterDamageFull");
}
int Database::ReturnFullDefenseEnemyTournament(int c, int e) {
  return ReturnEnemyValue(keys::kTournament, c, e, "CharacterDefenseFull");
}
int Database::ReturnFullMagicEnemyTournament(int c, int e) {
  return ReturnEnemyValue(keys::kTournament, c, e, "CharacterMagicFull");
}
// The base values, for showing a stat apart from what items and runes add: full minus original is
// the whole bonus.
int Database::ReturnOriginalHPEnemyTournament(int c, int e) {
  return ReturnEnemyValue(keys::kTournament, c, e, "CharacterHPOriginal");
}
int Database::ReturnOriginalDamageEnemyTournament(int c, int e) {
  return ReturnEnemyValue(keys::kTournament, c, e, "CharacterDamageOriginal");
}
int Database::ReturnOriginalDefenseEnemyTournament(int c, int e) {
  return ReturnEnemyValue(keys::kTournament, c, e, "CharacterDefenseOriginal");
}
int Database::ReturnOriginalMagicEnemyTournament(int c, int e) {
  return ReturnEnemyValue(keys::kTournament, c, e, "CharacterMagicOriginal");
}
int Database::ReturnCPEnemyCampaign(int c, int e) { return ReturnCPEnemy(keys::kCampaign, c, e); }
int Database::ReturnCPEnemyChallenge(int c, int e) { return ReturnCPEnemy(keys::kChallenge, c, e); }
int Database::ReturnCPEnemyTournament(int c, int e) { return ReturnCPEnemy(keys::kTournament, c, e); }

// Marks are written one element at a time, and nothing here checks that earlier elements were won.
void Database::SetCompleteCampaign(int idCampaign, int idElement) {
  SavedState::SetString(keys::ElementKey(keys::kCampaign, idCampaign, idElement, "Complete"), keys::kYes);
}
// Hands back the saved string itself, to be compared with keys::kYes.
std::string Database::ReturnCompleteCampaign(int idCampaign, int idElement) {
  return SavedState::GetString(keys::ElementKey(keys::kCampaign, idCampaign, idElement, "Complete"));
}
void Database::SetCompleteTournament(int idTournament, int idElement) {
  SavedState::SetString(keys::ElementKey(keys::kTournament, idTournament, idElement, "Complete"), keys::kYes);
}
std::string Database::ReturnCompleteTournament(int idTournament, int idElement) {
  return SavedState::GetString(keys::ElementKey(keys::kTournament, idTournament, idElement, "Complete"));
}

// Takes back the wins of one tournament but keeps its opponents and its champion number, so the
// same ladder can be read afterwards.
void Database::SetFailedTournament(int idTournament) {
  for (int e = 0; e < kTournamentMarksCleared; ++e)
    SavedState::SetString(keys::ElementKey(keys::kTournament, idTournament, e, "Complete"), keys::kNo);
  // The key carries no tournament number: one flag serves all tournaments and does not tell which
  // was lost.
  SavedState::SetString("FailedTournament", keys::kYes);
}

// Replaces the saved number instead of adding to it, so a caller that counts has to read, add and
// write back.
void Database::SetNumberChampionTournament(int idTournament, int value) {
  SavedState::SetInt(keys::Key(keys::kTournament, idTournament, "Champion"), value);
}
int Database::ReturnNumberChampionTournament(int idTournament) {
  return SavedState::GetInt(keys::Key(keys::kTournament, idTournament, "Champion"));
}

}  // namespace game
