#include "match_runner.h"

#include <memory>

#include "content/scenes.h"
#include "engine/anim/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/store/saved_state.h"
#include "engine/ui/ui_system.h"
#include "fight_invariants.h"
#include "game/bot/ai.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "game/progression/database.h"
#include "game/rules/fight_rules.h"
#include "game/rules/match_keys.h"
#include "match_observer.h"
#include "state_hash.h"

namespace app {

namespace {

using engine::SavedState;
using game::GameManager;
namespace keys = game::match_keys;

// One match in a running engine: frame after frame until a side has two rounds or the limit is hit.
class MatchPlay {
 public:
  MatchPlay(engine::Engine& engine, const MatchOptions& options, MatchReport& report)
      : engine_(engine), options_(options), report_(report) {}

  void Play() {
    // The store survives scene loads as in the game; the observer is made before any scene so its
    // frame runs ahead of the fighters'.
    engine::GameObject* database = engine::CreateGameObject("Database");
    database->AddComponent<game::Database>();
    engine::DontDestroyOnLoad(database);
    engine::GameObject* watcher = engine::CreateGameObject("MatchObserver");
    observer_ = watcher->AddComponent<MatchObserver>();
    engine::DontDestroyOnLoad(watcher);
    if (options_.checkInvariants) {
      engine::GameObject* guard = engine::CreateGameObject("FightInvariants");
      invariants_ = guard->AddComponent<FightInvariants>();
      engine::DontDestroyOnLoad(guard);
    }

    WriteHandOver(options_.quickStart);
    engine_.LoadSceneNow(content::kGameplayOffline);
    if (!GameManager::Instance) return Fail("the fight scene has no GameManager");
    BeginRound(*GameManager::Instance);

    while (report_.frames < options_.maxFrames) {
      engine_.Frame(engine::Engine::kHeadlessFrame);
      ++report_.frames;
      GameManager* gm = GameManager::Instance;
      if (!gm) return Fail("the fight scene went away");
      // A reloaded scene is the next round.
      if (current_.get() != gm) BeginRound(*gm);
      Record(*gm);
      if (roundOpen_ && gm->statusGame == game::StatusGame::End) {
        EndRound(*gm);
        if (report_.winner) return SettleMatchEnd();
      }
    }
    report_.exitCode = 3;
    if (roundOpen_) Snapshot(*GameManager::Instance, report_.rounds.back());
  }

  // A match that broke a rule of the fight fails, decided or not.
  void CollectInvariants() {
    if (!invariants_) return;
    report_.violations = invariants_->violations;
    report_.knockbacksMeasured = invariants_->knockbacksMeasured;
    if (!report_.violations.empty() && (report_.exitCode == 0 || report_.exitCode == 3)) report_.exitCode = 4;
  }

 private:
  void Fail(const char* why) {
    report_.exitCode = 1;
    report_.error = why;
  }

  // The match end grants the rewards once the slow motion of the last blow is over and the result
  // panel shows; a decided match plays on until then, so a match on a real save earns what it would in
  // the game. These frames are not the match's own and are not counted.
  void SettleMatchEnd() {
    constexpr int kSettleFrames = 60 * 30;
    for (int i = 0; i < kSettleFrames; ++i) {
      engine_.Frame(engine::Engine::kHeadlessFrame);
      const GameManager* gm = GameManager::Instance;
      if (!gm) return Fail("the fight scene went away before the match end");
      if (ResultShown(*gm)) return;  // the frame's end has committed what the match end wrote
    }
    Fail("the decided match never showed its result");
  }
  static bool ResultShown(const GameManager& gm) {
    return (gm.winUI && gm.winUI->activeSelf()) || (gm.loseUI && gm.loseUI->activeSelf());
  }

  void BeginRound(GameManager& gm) {
    current_ = &gm;
    if (gm.player1)
      if (auto* autopilot = gm.player1->GetComponent<game::AI>()) {
        autopilot->isAutopilot = true;
        autopilot->level = static_cast<game::AI::Level>(options_.autopilot - 1);
      }
    observer_->Reset();
    roundHash_ = StateHash{};
    RoundReport round;
    round.round = gm.round;
    report_.rounds.push_back(round);
    roundOpen_ = true;
  }

  void Record(const GameManager& gm) {
    StateHash frame;
    frame.AddFighter(gm.player1.get());
    frame.AddFighter(gm.player2.get());
    roundHash_.Add(frame.value());
    matchHash_.Add(frame.value());
    RoundReport& round = report_.rounds.back();
    round.hash = roundHash_.value();
    report_.hash = matchHash_.value();
    if (gm.statusGame == game::StatusGame::Playing) ++round.framesPlayed;
  }

  // The dying fighter has scored the round and told the match who won it.
  void EndRound(const GameManager& gm) {
    roundOpen_ = false;
    RoundReport& round = report_.rounds.back();
    Snapshot(gm, round);
    round.winner = gm.isWin ? Side::Player1 : Side::Player2;
    report_.score = {SavedState::GetInt(keys::kScorePlayer1), SavedState::GetInt(keys::kScorePlayer2)};
    if (report_.score[0] >= game::fight_rules::kRoundsToWin) report_.winner = Side::Player1;
    if (report_.score[1] >= game::fight_rules::kRoundsToWin) report_.winner = Side::Player2;
    if (report_.winner) report_.exitCode = 0;
  }

  void Snapshot(const GameManager& gm, RoundReport& round) {
    round.hp = {gm.player1 ? gm.player1->hp : 0, gm.player2 ? gm.player2->hp : 0};
    round.sides = observer_->tally;
    const game::AI* bot = gm.player2 ? game::BotOf(*gm.player2) : nullptr;
    report_.opponentBot = bot ? static_cast<int>(bot->level) + 1 : 0;
  }

  engine::Engine& engine_;
  const MatchOptions& options_;
  MatchReport& report_;
  MatchObserver* observer_ = nullptr;
  FightInvariants* invariants_ = nullptr;
  engine::Ref<GameManager> current_;
  bool roundOpen_ = false;
  StateHash roundHash_;
  StateHash matchHash_;
};

}  // namespace

MatchReport RunMatch(const MatchOptions& options) {
  MatchReport report;
  report.seed = options.seed;
  report.mode = options.quickStart.mode;
  report.stage = options.quickStart.stage;
  report.character = options.quickStart.character;
  report.autopilot = options.autopilot;
  if (auto invalid = Validate(options.quickStart)) {
    report.exitCode = 2;
    report.error = *invalid;
    return report;
  }
  if (options.autopilot < 1 || options.autopilot > 5) {
    report.exitCode = 2;
    report.error = "the autopilot plays at a level from 1 to 5";
    return report;
  }

  engine::Random::InitState(options.seed);
  engine::Engine engine;
  engine.world().SetSimulationOnly(options.simulationOnly);
  // The standard systems in their order, less audio: nothing is heard headless and the game never reads
  // the sound state back, while the audio system's scan of every source costs about half a frame.
  engine.AddSystem<engine::InputSystem>();
  engine.AddSystem<engine::UISystem>();
  engine.AddSystem<engine::PhysicsWorld>();
  engine.AddSystem<engine::AnimatorSystem>();
  engine.AddSystem<engine::SavedStateSystem>();
  std::unique_ptr<engine::SaveStore> store = options.savePath.empty()
                                                 ? engine::SaveStore::OpenInMemory()
                                                 : engine::SaveStore::Open(options.savePath);
  engine::SavedState::Use(store.get());
  if (auto broken = content::RegisterScenes()) {
    report.exitCode = 1;
    report.error = "the game's data is broken: " + *broken;
  } else {
    MatchPlay play(engine, options, report);
    play.Play();
    play.CollectInvariants();
  }
  engine.Quit();
  engine::SavedState::Use(nullptr);
  return report;
}

}  // namespace app
