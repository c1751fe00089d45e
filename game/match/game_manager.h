// GameManager: the controller of a fight scene. Places the arena, spawns the user's fighter and the
// opponent from the hand-over keys, links cameras and labels, and runs the round: "READY!" / "START!",
// the fight, the end of the round. A match is best of three; each round is a fresh load of the scene and
// the score lives in the saved state (an exhibition's in its Exhibition). It also holds the scene
// objects the fighters, bot and camera use.
//
// Files by concern: game_manager_setup.cpp (arena and fighters), game_manager_flow.cpp (state machine,
// count-in, score, end of round), game_manager_transitions.cpp (fades, time scale), game_manager_end.cpp
// (result panel, rewards, leaving the match), game_manager_ad.cpp (the double-experience ad),
// game_manager_pause.cpp (the pause panel and the paused match).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "engine/coro/scheduler.h"
#include "engine/coro/sequence.h"
#include "game/fighter/match_link.h"
#include "game/match/fight_hold.h"
#include "game/rules/match_keys.h"

namespace engine {
class GameObject;
class Image;
class Joystick;
class Material;
class RewardedAd;
class Text;
class Transform;
}  // namespace engine

namespace game {

class CameraFollow;
class Exhibition;
class FollowPlayer;
class Player;

// The fighter-facing fields (the fighters, panels, buttons, arena, effect templates, match state and
// attack-box rules) are its MatchLink part (game/fighter/match_link.h), the only part the fighters, the
// bot and the cameras reach.
class GameManager : public engine::Behaviour<GameManager>, public MatchLink {
 public:
  // The live controller of the running fight scene, or null.
  static GameManager* Instance;

  engine::Ref<CameraFollow> cameraFollow;
  engine::Ref<engine::GameObject> mainCanvas;      // holds "Button_Pause" and "Popup_Setting"
  engine::Ref<engine::Transform> positionPlayer1;  // spawn pose and scale of each fighter
  engine::Ref<engine::Transform> positionPlayer2;
  engine::Ref<FollowPlayer> followPlayer1;
  engine::Ref<FollowPlayer> followPlayer2;
  std::vector<engine::Ref<engine::GameObject>> listCharacter;   // fighter templates by character id
  engine::Color greenColor;                                     // improved values on the result panel
  std::vector<engine::Ref<engine::Transform>> listPositionMap;  // arena markers by "IDMap"
  engine::Ref<engine::Transform> mapTransform;                  // the arena, moved to its marker
  engine::Ref<engine::Text> statusNetworkText;                  // its parent is the status banner
  engine::Ref<engine::Text> timeSearchingText;  // round label offline; its parent is shown and hidden
  engine::Ref<engine::Text> statusEndGameText;  // its parent is the end-of-round banner
  engine::Ref<engine::GameObject> winUI;
  engine::Ref<engine::GameObject> loseUI;
  float timeSearching = 0.0f;
  bool onceTime = true;                      // lets the count-in start once
  engine::Ref<engine::Image> bgTranstation;  // fade overlay; the image is enabled only while a fade runs
  int round = 1;
  bool isEndGame = false;  // the match is decided
  // The realtime service's view of this component; it gets its type with the online work.
  engine::Ref<engine::Component> networkView;
  bool onceTimeEndGame = true;  // lets the end-of-round sequence start once
  // Result panel state.
  int expReceive = 0;
  int expOriginal = 0;
  engine::Ref<engine::GameObject> handle;
  int oldCP = 0;
  bool isLevelUp = false;
  int oldLevel = 0;
  // Pause state.
  bool isPaused = false;              // the pause panel holds the match still
  float timeScaleBeforePause = 1.0f;  // what the pause found: 1, or a slow motion under way

  // Becomes Instance; offline, places the arena and spawns and links both fighters.
  void Awake() override;
  // Fades the scene in.
  void Start() override;
  // The per-frame state machine.
  void Update() override;
  // Holds a pause asked for this frame, and keeps it held.
  void LateUpdate() override;
  void OnDestroy() override;

  // Rounds won this match by `player` 1 (the user's side) or 2: the saved score, or the exhibition's.
  int Score(int player) const;
  // `player` 1 or 2 won a round.
  void AddScore(int player) override;
  // The running exhibition when this is one, else null.
  Exhibition* exhibition() const;
  std::optional<int> ExhibitionCharacter(bool firstSide) const override;
  FightCamera* fightCamera() const override;
  // The offline mode played: the hand-over's, or Exhibition.
  OfflineMode Mode() const override;

  // Redraws both sides' round marks from the score.
  void UpdateScoreUI();
  void SetEndGame();
  // Shows the pause and settings panel, offering what the match allows: a restart only offline while
  // the round is open, and online the word that the fight goes on.
  void ShowPopupSetting();
  // Escape or a pad's Start: opens the pause panel, or closes it as its own Resume button does.
  void TogglePopupSetting();
  // Offline: from the end of this frame stops scaled time and holds both fighters and their bots where
  // they stand; false when nothing was paused (online the other side plays on, and a pause already
  // holds).
  bool PauseGame();
  // Lets the held match go; returns the time scale for the closing panel to put back, the one the
  // pause found.
  float ResumeGame();
  // Reloads the scene being played for the next round (the score carries over).
  void RestartOrNextLevelGame();

  // The count-in: "READY!" 2 s, "START!" 0.5 s, then Playing.
  engine::Sequence HandleStartStatus();
  // End of a round: the banner, 4 s, then the next round.
  engine::Sequence HandleSlowMotion();
  engine::Sequence HandleNextRound();
  // A decided match: the result panel, experience, levels and ladder results.
  engine::Sequence HandleEndGame();
  // Fade in from black over `time` seconds.
  engine::Sequence TranstationStartScene(float time);
  // Fade out to black over `time` seconds, then load `nameScene`.
  engine::Sequence TranstationEndScene(float time, std::string nameScene);
  // Puts the time scale back to 1 at once; each frame it finds it slowed again it puts it back, and
  // the first frame it finds 1 it waits one more frame and ends. Leaves the physics step alone.
  engine::Sequence ReturnTimeScaleNormal();

  // --- Match end and rewards ---------------------------------------------------------------------
  // Button handler: asks for a rewarded ad whose reward doubles this match's experience.
  void WatchAdToX2Exp();
  // The double-experience reward: grants expReceive once more and refreshes the result panel.
  void X2Exp();
  // Button handler: back to the menu, at normal speed.
  void ExitGame();
  // Quitting during an online count-in or fight costs rating.
  void OnApplicationQuit() override;

 private:
  void SetUpOfflineMatch();
  // The user's fighter (or an exhibition's first) at positionPlayer1, the opponent at positionPlayer2.
  void SpawnFighters(int idPlayer1, int idPlayer2);
  // Both fighters' bots drive them, at the exhibition's level.
  void HandOverToBots(const Exhibition& bout);
  // The end-of-round banner: the user's result, or an exhibition's winner.
  std::string EndOfRoundText() const;
  // Copies listCharacter[idCharacter] at `marker` with its local scale; null for an unknown id.
  Player* SpawnFighter(int idCharacter, const engine::Ref<engine::Transform>& marker);
  int OpponentCharacterId(int idMainPlayer) const;
  void LinkCamera();
  void LinkFollowers();
  // Until the ad manager exists the match keeps its own ad: loaded when the scene starts, shown for
  // the double experience.
  void RequestRewardedAd();
  void ShowRewardedAd();

  // --- Match end and rewards ---------------------------------------------------------------------
  // The offline result: the panel, the experience and the ladder result of the mode played.
  void ShowMatchResult();
  // Adds expReceive to `x`, the experience of character `id`, and levels it up while that covers
  // `need`, what its level needs.
  void GrantExp(int id, int x, int need);
  // Level, CP and experience of the user's character; `levelShown` is the level label without a
  // level-up.
  void ShowInformation(int levelShown);

  void HoldPause();
  // Escape or a pad's Start toggles the pause panel, in every fight but the attract mode's.
  void ReadPauseKeys();
  // The pause panel under mainCanvas, or null.
  engine::GameObject* PopupSetting() const;

  std::shared_ptr<engine::RewardedAd> rewardedAd;
  FightHold fightHold;
  bool pauseHeld = false;  // the asked-for pause has taken hold
};

}  // namespace game
