#include "content/fight_scene.h"

#include <memory>

#include "content/arena.h"
#include "content/fight_canvas.h"
#include "content/fight_plane.h"
#include "content/fight_templates.h"
#include "content/fighter_palette.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/match/game_manager.h"
#include "game/menus/sound_manager.h"
#include "game/progression/database.h"

namespace content {

namespace {

// The store and the sound player survive scene loads; a later round's copies remove themselves.
void BuildKeptServices() {
  engine::CreateGameObject("Database")->AddComponent<game::Database>();
  engine::GameObject* sound = engine::CreateGameObject("SoundManager");
  sound->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* player = sound->AddComponent<game::SoundManager>();
  player->clickRight = std::make_shared<engine::AudioClip>(engine::AudioClip{"click_right", 0.08f});
  player->clickWrong = std::make_shared<engine::AudioClip>(engine::AudioClip{"click_wrong", 0.12f});
}

void LinkTemplates(game::GameManager& gm, const FightTemplates& templates) {
  gm.listCharacter = templates.fighters;
  gm.listAvatar.clear();
  for (int id = 0; id < kCharacterCount; ++id) gm.listAvatar.push_back(PortraitSprite(id));
  const EffectTemplates& fx = templates.effects;
  gm.hitNormalGO = fx.hitNormal;
  gm.hitStunGO = fx.hitStun;
  gm.flashGO = fx.flash;
  gm.guardGO = fx.guard;
  gm.explosionEffect = fx.explosion;
  gm.listSkill = fx.skills;
}

void LinkArena(game::GameManager& gm, const Arena& arena) {
  gm.listPositionMap = arena.markers;
  gm.mapTransform = arena.root->transform();
  gm.mapGameplay = arena.root;
  gm.mapMaterial = arena.material;
  gm.mapDefaultColor = arena.defaultColor;
  gm.positionPlayer1 = arena.positionPlayer1;
  gm.positionPlayer2 = arena.positionPlayer2;
}

void LinkCanvas(game::GameManager& gm, const FightCanvas& hud) {
  gm.mainCanvas = hud.mainCanvas;
  gm.player1UI = hud.player1UI;
  gm.player2UI = hud.player2UI;
  gm.moveJoystick = hud.joystick;
  const ActionButtons& b = hud.buttons;
  gm.attackButton = b.attack;
  gm.guardButton = b.guard;
  gm.chargeButton = b.charge;
  gm.dashButton = b.dash;
  gm.flashButton = b.flash;
  gm.powerUpButton = b.powerUp;
  gm.fireButton = b.fire;
  gm.skillButton = b.skill;
  gm.ultimateButton = b.ultimate;
  gm.grabButton = b.grab;
  gm.statusNetworkText = hud.statusNetworkText;
  gm.timeSearchingText = hud.timeSearchingText;
  gm.statusEndGameText = hud.statusEndGameText;
  gm.winUI = hud.winUI;
  gm.loseUI = hud.loseUI;
  gm.bgTranstation = hud.bgTranstation;
  engine::Ref<game::GameManager> self = &gm;
  hud.pauseButton->onClick.AddListener([self] {
    if (self) self->ShowPopupSetting();
  });
}

}  // namespace

void BuildGameplayOffline() {
  BuildKeptServices();
  // Created before the scene it links, so it wakes first and has spawned and linked the fighters by
  // the time the camera and the widgets wake.
  auto* gm = engine::CreateGameObject("GameManager")->AddComponent<game::GameManager>();
  gm->statusNetwork = game::StatusNetwork::Offline;
  gm->greenColor = engine::Color::FromBytes(80, 230, 100);

  LinkTemplates(*gm, GetFightTemplates());
  LinkArena(*gm, BuildArena());
  gm->cameraFollow = BuildFightCamera();
  BuildPostVolume();
  const Followers followers = BuildFollowers();
  gm->followPlayer1 = followers.player1;
  gm->followPlayer2 = followers.player2;
  LinkCanvas(*gm, BuildFightCanvas());
}

}  // namespace content
