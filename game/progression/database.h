// Database: the progression store. The twelve characters' stars, stats, levels and experience, their items
// and runes, and the opponent ladders of campaign, challenge and tournament, all in the saved state.
// Every operation reads and writes the saved state at once; the component keeps no copy in memory.
//
// Ids: character id 0..11; stat 0 HP, 1 Damage, 2 Defense, 3 Magic; a ladder id is the id of the character
// being played; campaign elements 0..11, challenge 0..3, tournament 0..4.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"

namespace game {

class Database : public engine::Behaviour<Database> {
 public:
  // Tuning of the random stat generation; a scene may override them. "max…CharacterStart" ends are
  // exclusive, the inventory and rune maxima inclusive.
  int minHPStart = 400;
  int minDamageStart = 10;
  int minDefenseStart = 10;
  int minMagicStart = 10;
  int minHPInventoryStart = 10;
  int maxHPInventoryStart = 90;
  int minNotHPInventoryStart = 2;
  int maxNotHPInventoryStart = 11;
  int minRuneStart = 2;
  int maxRuneStart = 8;
  int minHPCharacterStart = 10;
  int maxHPCharacterStart = 50;
  int minDamageCharacterStart = 2;
  int maxDamageCharacterStart = 7;
  int minDefenseCharacterStart = 2;
  int maxDefenseCharacterStart = 7;
  int minMagicCharacterStart = 2;
  int maxMagicCharacterStart = 7;

  // The one live Database; null until the first one wakes.
  static Database* Instance;

  // Becomes the Instance (a later duplicate destroys its own object instead) and runs the first-run
  // generation once per installation.
  void Awake() override;
  void OnDestroy() override;

  // First run: stars, starting stats and levels of every character, then the twelve campaigns and the
  // twelve tournaments. Writes without committing, so the frame's commit stores it whole.
  void CreateFirstDatabase();

  // --- Characters ----------------------------------------------------------------------------------
  int ReturnStarHP(int id);
  int ReturnStarDamage(int id);
  int ReturnStarDefense(int id);
  int ReturnStarMagic(int id);

  // Base stats, before items and runes.
  void SetOriginalHP(int id, int value);
  void SetOriginalDamage(int id, int value);
  void SetOriginalDefense(int id, int value);
  void SetOriginalMagic(int id, int value);
  int ReturnOriginalHP(int id);
  int ReturnOriginalDamage(int id);
  int ReturnOriginalDefense(int id);
  int ReturnOriginalMagic(int id);

  void SetLevelCharacter(int id, int value);
  int ReturnLevelCharacter(int id);
  // Raised by rewards; nothing caps the level by it.
  void SetMaxLevel(int id, int value);
  int ReturnMaxLevel(int id);
  // Experience inside the current level.
  void SetExpCharacter(int id, int value);
  int ReturnExpCharacter(int id);

  // Experience needed to leave `level`: 45·level − 20.
  int ReturnExpToNextLevel(int level);
  // Experience for beating an opponent of `level`: 15·level + 10.
  int ReturnExpReceiveByLevel(int level);
  // One level up: each base stat gains a draw by its stars, then the level rises. Experience is the
  // caller's business.
  void NextLevelCharacter(int id);

  // Fight stats: base + item value + base × rune percent / 100 (remainder dropped).
  int ReturnFullHP(int id);
  int ReturnFullDamage(int id);
  int ReturnFullDefense(int id);
  int ReturnFullMagic(int id);
  // Combat power: the sum of the four full stats.
  int ReturnCP(int id);

  // --- Items ("Inventory", a flat bonus) and runes (a percentage of the base stat), per stat `id` ----
  void SetAvailableInventory(int idCharacter, int id);
  void SetAvailableRune(int idCharacter, int id);
  // "OK" or "".
  std::string ReturnAvailableInventory(int idCharacter, int id);
  std::string ReturnAvailableRune(int idCharacter, int id);
  void SetUnlockInventory(int idCharacter, int id);
  void SetUnlockRune(int idCharacter, int id);
  // "OK" or "".
  std::string ReturnUnlockInventory(int idCharacter, int id);
  std::string ReturnUnlockRune(int idCharacter, int id);
  void SetValueInventory(int idCharacter, int id, int value);
  void SetValueRune(int idCharacter, int id, int value);
  int ReturnValueInventory(int idCharacter, int id);
  int ReturnValueRune(int idCharacter, int id);
  void SetLevelInventory(int idCharacter, int id, int Level);
  void SetLevelRune(int idCharacter, int id, int Level);
  int ReturnLevelInventory(int idCharacter, int id);
  int ReturnLevelRune(int idCharacter, int id);
  // Value += one random gain, level += 1; no level limit here (the menu stops at 10).
  void NextLevelInventory(int idCharacter, int id);
  void NextLevelRune(int idCharacter, int id);

  // --- Opponent ladders ---------------------------------------------------------------------------
  // Five new opponents for tournament `i`.
  void CreateDatableTournament(int i);
  // Four new opponents for challenge `i`, at the current level of character `i`.
  void CreateDatableChallenge(int i);

  // The stored opponent of element `idElement` of ladder `c`; 0 before the ladder is built.
  int ReturnIDEnemyCampaign(int c, int idElement);
  int ReturnIDEnemyChallenge(int c, int idElement);
  int ReturnIDEnemyTournament(int c, int idElement);
  int ReturnLevelCharacterEnemyCampaign(int c, int idElement);
  int ReturnLevelCharacterEnemyChallenge(int c, int idElement);
  int ReturnLevelCharacterEnemyTournament(int c, int idElement);
  // The level shown for the opponent's items and runes.
  int ReturnLevelItemEnemyCampaign(int c, int idElement);
  int ReturnLevelItemEnemyChallenge(int c, int idElement);
  int ReturnLevelItemEnemyTournament(int c, int idElement);
  int ReturnFullHPEnemyCampaign(int c, int idElement);
  int ReturnFullDamageEnemyCampaign(int c, int idElement);
  int ReturnFullDefenseEnemyCampaign(int c, int idElement);
  int ReturnFullMagicEnemyCampaign(int c, int idElement);
  int ReturnFullHPEnemyChallenge(int c, int idElement);
  int ReturnFullDamageEnemyChallenge(int c, int idElement);
  int ReturnFullDefenseEnemyChallenge(int c, int idElement);
  int ReturnFullMagicEnemyChallenge(int c, int idElement);
  int ReturnFullHPEnemyTournament(int c, int idElement);
  int ReturnFullDamageEnemyTournament(int c, int idElement);
  int ReturnFullDefenseEnemyTournament(int c, int idElement);
  int ReturnFullMagicEnemyTournament(int c, int idElement);
  int ReturnOriginalHPEnemyTournament(int c, int idElement);
  int ReturnOriginalDamageEnemyTournament(int c, int idElement);
  int ReturnOriginalDefenseEnemyTournament(int c, int idElement);
  int ReturnOriginalMagicEnemyTournament(int c, int idElement);
  // Sum of the element's four stored full stats.
  int ReturnCPEnemyCampaign(int c, int idElement);
  int ReturnCPEnemyChallenge(int c, int idElement);
  int ReturnCPEnemyTournament(int c, int idElement);

  // Completion marks, "OK" once the element was won.
  void SetCompleteCampaign(int idCampaign, int idElement);
  std::string ReturnCompleteCampaign(int idCampaign, int idElement);
  void SetCompleteTournament(int idTournament, int idElement);
  std::string ReturnCompleteTournament(int idTournament, int idElement);
  // A lost tournament fight: clears the tournament's marks and raises "FailedTournament".
  void SetFailedTournament(int idTournament);
  // Titles won in tournament `idTournament`.
  void SetNumberChampionTournament(int idTournament, int value);
  int ReturnNumberChampionTournament(int idTournament);

 private:
  // What one ladder element's opponent has reached: its level (a level-L character has had L − 1
  // level-ups), the level of its items and runes, and which of them it carries, in stat order.
  struct OpponentShape {
    int level = 1;
    int itemLevel = 0;
    std::array<bool, 4> items{};
    std::array<bool, 4> runes{};
  };
  using ShapeOfElement = OpponentShape (*)(Database&, int c, int e);

  // Draws of the random rules, by stat and its stars.
  int RollStartingStat(int stat, int stars);
  int RollLevelGain(int stat, int stars);
  int RollItemGain(int stat);
  int RollRuneGain();

  int ReturnStar(int id, int stat);
  int ReturnOriginal(int id, int stat);
  void SetOriginal(int id, int stat, int value);
  int ReturnFull(int id, int stat);

  // One builder for every ladder: a fresh random order of the twelve characters, then each element's
  // opponent built and written.
  void BuildLadder(const char* ladder, int c, int elements, ShapeOfElement shape);
  void BuildOpponent(const char* ladder, int c, int e, int o, const OpponentShape& shape);
  void CreateDatableCampaign(int c);
  int ReturnEnemyValue(const char* ladder, int c, int e, const char* suffix);
  int ReturnCPEnemy(const char* ladder, int c, int e);
};

}  // namespace game
