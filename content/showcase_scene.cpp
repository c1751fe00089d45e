#include "content/showcase_scene.h"

#include <string>

#include "content/arena.h"
#include "content/fight_canvas.h"
#include "content/fight_plane.h"
#include "content/fighter_palette.h"
#include "content/kept_services.h"
#include "content/match_links.h"
#include "content/scene_parts.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/cameras/camera_follow2.h"
#include "game/cameras/face_camera.h"
#include "game/cameras/pair_framing.h"
#include "game/fighter/follow_player.h"
#include "game/fighter/overhead_bar.h"
#include "game/fighter/player.h"
#include "game/match/exhibition.h"
#include "game/match/game_manager.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The followers' local space starts in the middle of the ring: the showcase camera measures its central
// box there.
constexpr Vector3 kRingCentre{0.0f, 0.5f * (kFloorHeight + kCeilingHeight), 0.0f};
// The view keeps between the walls, floor and ceiling, showing a strip of each.
constexpr float kWallReach = kArenaHalfWidth + 4.0f;
constexpr float kFloorStrip = 5.0f;
constexpr float kTagGap = 1.5f;      // from the crown to the bar
constexpr float kTagWidth = 3.0f;    // the fill at full HP
constexpr int kWinnerFontSize = 84;  // "CHARACTER#12 WINS!" fits the banner

// A bar over the fighter's head: its HP in the fighter's accent colour over a dark back. The fill is
// deeper than the back on both sides, so it shows in front whichever way the fighter's mirroring turns
// the bar's depth.
void BuildTag(game::Player& fighter, int id, Transform* camera) {
  const FighterLook& look = FighterProfiles().at(static_cast<size_t>(id)).look;
  GameObject* tag = Node("Tag", fighter.transform(), {0.0f, look.height + kTagGap, 0.0f});
  Transform* t = tag->transform();
  Shape("Back", t, engine::PrimitiveType::Cube,
        SolidMaterial("TagBack", engine::Color::FromBytes(20, 22, 30)), {}, {kTagWidth + 0.3f, 0.7f, 0.1f});
  GameObject* fill =
      Shape("Fill", t, engine::PrimitiveType::Cube, SolidMaterial(FighterName(id) + "Tag", look.accent), {},
            {kTagWidth, 0.45f, 0.16f});
  tag->AddComponent<game::FaceCamera>()->mLookAt = camera;
  auto* bar = tag->AddComponent<game::OverheadBar>();
  bar->fighter = &fighter;
  bar->fill = fill->transform();
  bar->width = kTagWidth;
}

// The fighters exist only once the match controller has woken; their bars go on when this starts.
class FighterTags : public engine::Behaviour<FighterTags> {
 public:
  engine::Ref<Transform> camera;

  void Start() override {
    const game::GameManager* gm = game::GameManager::Instance;
    const game::Exhibition* bout = gm ? gm->exhibition() : nullptr;
    if (!bout) return;
    if (gm->player1) BuildTag(*gm->player1, bout->characters[0], camera.get());
    if (gm->player2) BuildTag(*gm->player2, bout->characters[1], camera.get());
  }
};

void BuildExhibition() {
  auto* bout = engine::CreateGameObject("Exhibition")->AddComponent<game::Exhibition>();
  bout->characterCount = kCharacterCount;
  bout->mapCount = kMapCount;
}

// The camera watches the two followers (the fighters' body boxes), zooming by their distance and the
// central box, and rides a marker under the first that frames them inside the ring.
GameObject* BuildShowcaseCamera(const Followers& followers) {
  GameObject* go = Node("Main Camera", nullptr, kRingCentre, {0.0f, kFightPlaneYaw, 0.0f});
  go->tag = "MainCamera";
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = game::CameraFollow2::kWideSize;
  camera->nearClipPlane = -150.0f;  // on the fighters' plane, as the fight camera
  camera->farClipPlane = 150.0f;
  camera->backgroundColor = engine::Color::FromBytes(15, 18, 30);
  go->AddComponent<engine::AudioListener>();

  // Made before the camera's follow, so each frame it has moved before the camera takes its place.
  Transform* first = followers.player1->transform();
  auto* marker = Node("PositionCamera", first)->AddComponent<game::PairFraming>();
  marker->a = first;
  marker->b = followers.player2->transform();
  marker->lens = camera;
  marker->boundsMin = {-kWallReach, kFloorHeight - kFloorStrip};
  marker->boundsMax = {kWallReach, kCeilingHeight + kFloorStrip};

  auto* follow = go->AddComponent<game::CameraFollow2>();
  follow->player1 = first;
  follow->player2 = followers.player2->transform();
  follow->isFollowTarget = true;
  return go;
}

// The attract mode shows no controls and no panels. They stay in the scene, hidden: the controller and
// the fighters write to them as in any fight.
void HideControls(const FightCanvas& hud) {
  const ActionButtons& b = hud.buttons;
  for (const engine::Ref<GameObject>& go : {hud.player1UI, hud.player2UI, b.attack, b.guard, b.charge, b.dash,
                                            b.flash, b.powerUp, b.fire, b.skill, b.ultimate, b.grab})
    if (go) go->SetActive(false);
  if (hud.joystick) hud.joystick->gameObject()->SetActive(false);
  if (hud.pauseButton) hud.pauseButton->gameObject()->SetActive(false);
  if (hud.statusEndGameText) hud.statusEndGameText->fontSize = kWinnerFontSize;
}

}  // namespace

void BuildShowcase() {
  BuildKeptServices();
  // Made before the controller, which reads the match from it as it wakes.
  BuildExhibition();
  game::GameManager* gm = BuildMatchController();
  gm->isExhibition = true;
  LinkArena(*gm, BuildArena());
  BuildPostVolume();
  const Followers followers = BuildFollowers(kRingCentre);
  LinkFollowers(*gm, followers);
  GameObject* camera = BuildShowcaseCamera(followers);
  const FightCanvas hud = BuildFightCanvas();
  LinkCanvas(*gm, hud);
  HideControls(hud);
  engine::CreateGameObject("FighterTags")->AddComponent<FighterTags>()->camera = camera->transform();
}

}  // namespace content
