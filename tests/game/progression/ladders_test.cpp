// Opponent ladders: the shapes of campaign, tournament and challenge, the draw order of one build,
// completion marks, tournament failure and titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "game/progression/database.h"
#include "tests/game/progression/progression_test_support.h"

namespace {

using game::Database;
using progression_test::EngineFixture;

// Reads generated opponents back from the saved state and checks them against the ranges their
// dice allow, against the Database look-ups, and in one test against an exact replay of the draws.
// ReadOpponent copies one opponent's saved numbers into this plain struct, so a copy taken before
// a rebuild can be compared with the state after it. ExpectBaseFitsLevel then bounds the base
// stats, and ExpectBonusFits bounds what items and runes add on top.
struct Opponent {
  int id, level, itemLevel;
  int base[4], full[4];
};

// The names are parts of save keys, and their order matters: index 0 is HP, which has its own
// ranges throughout, and the replay test draws the stats in this order.
const char* const kStats[] = {"HP", "Damage", "Defense", "Magic"};

Opponent ReadOpponent(const std::string& ladder, int c, int e) {
  // Campaign 3, element 7 gives "Campaign3Element7Character", which holds the id by itself;
  // suffixes such as "HPFull" lead to the other values.
  const std::string p = ladder + std::to_string(c) + "Element" + std::to_string(e) + "Character";
  Opponent o{};
  o.id = engine::SavedState::GetInt(p);
  o.level = engine::SavedState::GetInt(p + "Level");
  o.itemLevel = engine::SavedState::GetInt(p + "LevelItem");
  for (int k = 0; k < 4; ++k) {
    o.base[k] = engine::SavedState::GetInt(p + kStats[k] + "Original");
    o.full[k] = engine::SavedState::GetInt(p + kStats[k] + "Full");
  }
  return o;
}

// Base stats of a level-L opponent lie between the lowest and highest starting roll plus L − 1 gains.
void ExpectBaseFitsLevel(const Opponent& o) {
  const int gains = std::max(o.level - 1, 0);
  for (int k = 0; k < 4; ++k) {
    const int s = engine::SavedState::GetInt("Character" + std::to_string(o.id) + kStats[k] + "Star");
    // With 2 stars at level 3 there are 2 gains: HP lies in 540..817 (500 + 2 × 20 to 699 + 2 ×
    // 59) and any other stat in 26..63 (20 + 2 × 3 to 49 + 2 × 7).
    const int lo = k == 0 ? 300 + 100 * s + gains * (10 * s) : 10 * s + gains * (s + 1);
    const int hi = k == 0 ? 499 + 100 * s + gains * (10 * s + 39) : 10 * s + 29 + gains * (s + 5);
    EXPECT_GE(o.base[k], lo) << kStats[k];
    EXPECT_LE(o.base[k], hi) << kStats[k];
  }
}

// full − base is what the present item and rune add, each summed over L_item draws.
void ExpectBonusFits(const Opponent& o, const bool items[4], const bool runes[4]) {
  for (int k = 0; k < 4; ++k) {
    const int itemLo = items[k] ? o.itemLevel * (k == 0 ? 10 : 2) : 0;
    const int itemHi = items[k] ? o.itemLevel * (k == 0 ? 90 : 11) : 0;
    // A rune adds a percentage of the base, 2 to 8 points per draw, rounded down. For a base HP of
    // 500 at item level 3, the item adds 30..270 and the rune 30..120, so the bonus is 60..390. At
    // item level 0 both bounds are 0 and full must equal base.
    const int runeLo = runes[k] ? o.base[k] * (2 * o.itemLevel) / 100 : 0;
    const int runeHi = runes[k] ? o.base[k] * (8 * o.itemLevel) / 100 : 0;
    EXPECT_GE(o.full[k] - o.base[k], itemLo + runeLo) << kStats[k];
    EXPECT_LE(o.full[k] - o.base[k], itemHi + runeHi) << kStats[k];
  }
}

class LaddersTest : public ::testing::Test, protected EngineFixture {
 protected:
  // The EngineFixture base is built before db, so the recording store and the seed are in place
  // when the Database wakes.
  LaddersTest() : db(*SpawnDatabase()) {}
  Database& db;
};

TEST_F(LaddersTest, EveryCampaignHasTwelveDifferentOpponentsOfRisingLevelAndKit) {
  for (int c = 0; c < 12; ++c) {
    std::set<int> ids;
    for (int e = 0; e < 12; ++e) {
      SCOPED_TRACE("campaign " + std::to_string(c) + " element " + std::to_string(e));
      const Opponent o = ReadOpponent("Campaign", c, e);
      ids.insert(o.id);
      EXPECT_EQ(o.level, 2 * e + 1);
      EXPECT_EQ(o.itemLevel, std::min(e, 10));
      EXPECT_EQ(db.ReturnLevelCharacterEnemyCampaign(c, e), o.level);
      EXPECT_EQ(db.ReturnLevelItemEnemyCampaign(c, e), o.itemLevel);
      EXPECT_EQ(db.ReturnIDEnemyCampaign(c, e), o.id);
      EXPECT_EQ(db.ReturnFullMagicEnemyCampaign(c, e), o.full[3]);
      EXPECT_EQ(db.ReturnCPEnemyCampaign(c, e), o.full[0] + o.full[1] + o.full[2] + o.full[3]);
      ExpectBaseFitsLevel(o);
      // The kit winning elements 0..e-1 hands the user: items from element 1, runes from element 5.
      bool items[4], runes[4];
      for (int k = 0; k < 4; ++k) {
        // The stats are equipped one per element, in kStats order. At element 6 all four items are
        // present, but only the HP and Damage runes.
        items[k] = e >= k + 1;
        runes[k] = e >= k + 5;
      }
      ExpectBonusFits(o, items, runes);
      if (e == 0) {
        for (int k = 0; k < 4; ++k) EXPECT_EQ(o.full[k], o.base[k]);
      }
      if (e == 1) {
        EXPECT_GT(o.full[0], o.base[0]) << "the HP item arrives at element 1";
      }
    }
    // A set drops repeats, so an opponent met twice would leave fewer than 12 ids.
    EXPECT_EQ(ids.size(), 12u);
  }
}

TEST_F(LaddersTest, EveryTournamentHasFiveDifferentFullyKittedOpponents) {
  const bool all[4] = {true, true, true, true};
  const int itemLevels[] = {1, 4, 7, 10, 10};
  for (int c = 0; c < 12; ++c) {
    std::set<int> ids;
    for (int e = 0; e < 5; ++e) {
      SCOPED_TRACE("tournament " + std::to_string(c) + " element " + std::to_string(e));
      const Opponent o = ReadOpponent("Tournament", c, e);
      ids.insert(o.id);
      EXPECT_EQ(o.level, 3 * e + 5);
      EXPECT_EQ(o.itemLevel, itemLevels[e]);
      EXPECT_EQ(db.ReturnOriginalDefenseEnemyTournament(c, e), o.base[2]);
      EXPECT_EQ(db.ReturnFullHPEnemyTournament(c, e), o.full[0]);
      ExpectBaseFitsLevel(o);
      ExpectBonusFits(o, all, all);
    }
    EXPECT_EQ(ids.size(), 5u);
  }
}

TEST_F(LaddersTest, ChallengeMatchesTheLevelOfItsCharacter) {
  const bool all[4] = {true, true, true, true};
  for (int level : {1, 7}) {
    SCOPED_TRACE("level " + std::to_string(level));
    // The level must be saved before the build, which copies it to every opponent. The second pass
    // writes over the keys of the first.
    db.SetLevelCharacter(4, level);
    db.CreateDatableChallenge(4);
    std::set<int> ids;
    for (int e = 0; e < 4; ++e) {
      const Opponent o = ReadOpponent("Challenge", 4, e);
      ids.insert(o.id);
      EXPECT_EQ(o.level, level);
      EXPECT_EQ(o.itemLevel, 3 * e + 1);
      EXPECT_EQ(db.ReturnLevelCharacterEnemyChallenge(4, e), level);
      EXPECT_EQ(db.ReturnCPEnemyChallenge(4, e), o.full[0] + o.full[1] + o.full[2] + o.full[3]);
      ExpectBaseFitsLevel(o);
      ExpectBonusFits(o, all, all);
    }
    EXPECT_EQ(ids.size(), 4u);
  }
  EXPECT_EQ(db.ReturnLevelCharacter(4), 7) << "building opponents leaves the saved characters alone";
}

TEST_F(LaddersTest, AChallengeOfAnUnknownCharacterHasOpponentsWithoutLevelUps) {
  // A level below 1 in the save reads 1: no level gains rather than a negative count.
  for (int saved : {0, -5}) {
    db.SetLevelCharacter(11, saved);
    db.CreateDatableChallenge(11);
    const Opponent o = ReadOpponent("Challenge", 11, 0);
    EXPECT_EQ(o.level, 1) << "saved level " << saved;
    ExpectBaseFitsLevel(o);
  }
}

// Replays one tournament build with the stated draw order and compares every written value.
TEST_F(LaddersTest, TournamentBuildDrawsInTheStatedOrder) {
  // The same seed is set before the build and again before the replay, so both see the same
  // numbers. One draw more, fewer or out of place shifts everything after it.
  engine::Random::InitState(99);
  db.CreateDatableTournament(6);
  engine::Random::InitState(99);
  std::vector<int> order;
  // All twelve ids are drawn although only five are used, and a repeated id costs a draw too.
  // Stopping at five would put the stat rolls below out of step.
  while (order.size() < 12) {
    const int id = engine::Random::Range(0, 12);
    if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
  }
  for (int e = 0; e < 5; ++e) {
    SCOPED_TRACE("element " + std::to_string(e));
    const int o = order[static_cast<size_t>(e)];
    const int level = 3 * e + 5, itemLevel = std::min(3 * e, 9) + 1;
    int base[4], item[4] = {}, rune[4] = {};
    for (int k = 0; k < 4; ++k) {
      const int s = engine::SavedState::GetInt("Character" + std::to_string(o) + kStats[k] + "Star");
      // The upper bound of Range is exclusive, so 0 stars give a starting HP of 300..499. Each
      // stat takes its starting roll and all its level gains before the next stat begins.
      base[k] = k == 0 ? engine::Random::Range(300 + 100 * s, 500 + 100 * s)
                       : engine::Random::Range(10 * s, 10 * s + 30);
      for (int g = 0; g < level - 1; ++g)
        base[k] += k == 0 ? engine::Random::Range(10 * s, 10 * s + 40) : engine::Random::Range(s + 1, s + 6);
    }
    // Item draws for all four stats come before the first rune draw; at element 1 that is 16 item
    // draws, then 16 rune draws.
    for (int k = 0; k < 4; ++k)
      for (int n = 0; n < itemLevel; ++n)
        item[k] += k == 0 ? engine::Random::Range(10, 91) : engine::Random::Range(2, 12);
    for (int k = 0; k < 4; ++k)
      for (int n = 0; n < itemLevel; ++n) rune[k] += engine::Random::Range(2, 9);
    const Opponent got = ReadOpponent("Tournament", 6, e);
    EXPECT_EQ(got.id, o);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(got.base[k], base[k]) << kStats[k];
      // The rune percentages are summed before the single division and apply to the base without
      // the item: base 505 with a rune sum of 7 adds 3535 / 100 = 35.
      EXPECT_EQ(got.full[k], base[k] + item[k] + base[k] * rune[k] / 100) << kStats[k];
    }
  }
}

TEST_F(LaddersTest, RegeneratingATournamentTouchesOnlyThatTournament) {
  const Opponent otherBefore = ReadOpponent("Tournament", 2, 4);
  const Opponent campaignBefore = ReadOpponent("Campaign", 3, 7);
  const int levelBefore = db.ReturnLevelCharacter(0);
  std::set<std::string> changed;
  // A copy, not a reference, because the rebuild overwrites the store's own record. A key missing
  // from it would make at() throw below, so the rebuild may not add new keys.
  const auto before = store.dump();
  db.CreateDatableTournament(3);
  for (const auto& [key, value] : store.dump())
    if (before.at(key) != value) changed.insert(key);
  // rfind from position 0 is a prefix test. "Element" is part of the prefix so that a change to
  // "Tournament3Champion" would fail here.
  for (const std::string& key : changed) EXPECT_EQ(key.rfind("Tournament3Element", 0), 0u) << key;
  // Without this, a rebuild that changed nothing would pass the loop above unnoticed.
  EXPECT_FALSE(changed.empty());
  EXPECT_EQ(ReadOpponent("Tournament", 2, 4).full[0], otherBefore.full[0]);
  EXPECT_EQ(ReadOpponent("Campaign", 3, 7).full[0], campaignBefore.full[0]);
  EXPECT_EQ(db.ReturnLevelCharacter(0), levelBefore);
}

TEST_F(LaddersTest, CompletionMarksAreKeptPerLadderAndElement) {
  EXPECT_EQ(db.ReturnCompleteCampaign(1, 3), "");
  db.SetCompleteCampaign(1, 3);
  db.SetCompleteTournament(1, 2);
  EXPECT_EQ(db.ReturnCompleteCampaign(1, 3), "OK");
  EXPECT_EQ(db.ReturnCompleteTournament(1, 2), "OK");
  // Element 3 is marked in campaign 1 but not in tournament 1, so the two ladders must not share a
  // key.
  EXPECT_EQ(db.ReturnCompleteTournament(1, 3), "");
  EXPECT_EQ(db.ReturnCompleteCampaign(2, 3), "");
  EXPECT_EQ(engine::SavedState::GetString("Campaign1Element3Complete"), "OK");
}

TEST_F(LaddersTest, LosingATournamentFightClearsItsMarksAndRaisesTheFlag) {
  for (int e = 0; e < 3; ++e) db.SetCompleteTournament(5, e);
  db.SetCompleteTournament(8, 0);
  db.SetCompleteCampaign(5, 0);
  const Opponent third = ReadOpponent("Tournament", 5, 2);
  db.SetFailedTournament(5);
  for (int e = 0; e < 5; ++e) EXPECT_EQ(db.ReturnCompleteTournament(5, e), "") << e;
  // The flag is a single key with no tournament number in it.
  EXPECT_EQ(engine::SavedState::GetString("FailedTournament"), "OK");
  EXPECT_EQ(db.ReturnCompleteTournament(8, 0), "OK") << "other tournaments keep their marks";
  EXPECT_EQ(db.ReturnCompleteCampaign(5, 0), "OK");
  EXPECT_EQ(ReadOpponent("Tournament", 5, 2).full[1], third.full[1])
      << "the next attempt meets the same five";
}

TEST_F(LaddersTest, TitlesAreCountedPerTournament) {
  EXPECT_EQ(db.ReturnNumberChampionTournament(9), 0);
  // The setter stores the number it is given; it does not add to the old one.
  db.SetNumberChampionTournament(9, 4);
  EXPECT_EQ(db.ReturnNumberChampionTournament(9), 4);
  EXPECT_EQ(engine::SavedState::GetInt("Tournament9Champion"), 4);
  EXPECT_EQ(db.ReturnNumberChampionTournament(8), 0);
}

TEST_F(LaddersTest, LookUpsOfALadderNeverBuiltReadZero) {
  EXPECT_EQ(db.ReturnIDEnemyChallenge(2, 1), 0);
  // An id of 0 also belongs to a real character, so the id alone does not reveal an unbuilt
  // ladder. A total of 0 does, since a built opponent has at least 300 HP.
  EXPECT_EQ(db.ReturnCPEnemyChallenge(2, 1), 0);
  EXPECT_EQ(db.ReturnLevelItemEnemyChallenge(2, 3), 0);
}

}  // namespace
