/*
 * Turns the running fight into one line of JSON. HudSummary reads the game manager singleton for
 * the match state and banner, then passes each fighter to Fighter, which mixes numbers from the
 * player object with texts read off that fighter's panel. Nothing is cached, so each call shows
 * the fight at that moment.
 */
#include "hud_summary.h"

#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/fighter/player.h"
#include "game/fighter/scene_paths.h"
#include "game/match/game_manager.h"

namespace app {

namespace {

// JSON string literal of `s`.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    // The cast matters for UTF-8: where char is signed, bytes from 0x80 up are negative and would
    // be blanked as control characters. A newline or tab becomes one space.
    if (static_cast<unsigned char>(c) < 0x20) {
      out += ' ';
      continue;
    }
    out += c;
  }
  return out + "\"";
}

// A null panel or a path with no Text gives an empty string, so the key still appears in the
// output.
std::string Label(engine::GameObject* panel, std::initializer_list<int> path) {
  if (!panel) return "";
  auto* text = game::ComponentAt<engine::Text>(panel->transform(), path);
  return text ? text->text : "";
}

void Fighter(std::ostringstream& os, const game::Player* p, engine::GameObject* panel) {
  // A missing fighter prints as a bare null, and its panel is not read.
  if (!p) {
    os << "null";
    return;
  }
  // The panel's labels: level at child 1 of the info block, name at child 2, combat power at child 4.
  os << "{\"hp\": " << p->hp << ", \"maxHP\": " << p->maxHP << ", \"energy\": " << p->energy
     << ", \"maxEnergy\": " << p->maxEnergy << ", \"level\": " << Quote(Label(panel, {0, 1}))
     << ", \"name\": " << Quote(Label(panel, {0, 2})) << ", \"cp\": " << Quote(Label(panel, {0, 4})) << "}";
}

// The banner is the label's parent object, shown during the count-in.
bool BannerShown(const engine::Text* label) {
  if (!label) return false;
  engine::Transform* parent = label->transform()->parent();
  return parent && parent->gameObject()->activeInHierarchy();
}

const char* StateName(game::StatusGame s) {
  switch (s) {
    case game::StatusGame::Nothing:
      return "Nothing";
    case game::StatusGame::SearchingForPlayer:
      return "SearchingForPlayer";
    case game::StatusGame::Start:
      return "Start";
    case game::StatusGame::Playing:
      return "Playing";
    case game::StatusGame::End:
      return "End";
  }
  // Reached only by a value outside the cases above. The result is printed without Quote, so names
  // must need no escaping.
  return "?";
}

}  // namespace

std::string HudSummary() {
  game::GameManager* gm = game::GameManager::Instance;
  if (!gm) return "{}";
  std::ostringstream os;
  os << "{\"seconds\": " << engine::Time::timeSinceLevelLoad() << ", \"state\": \""
     << StateName(gm->statusGame) << "\", \"round\": " << gm->round
     << ", \"banner\": " << Quote(gm->statusNetworkText ? gm->statusNetworkText->text : "")
     << ", \"bannerShown\": " << (BannerShown(gm->statusNetworkText.get()) ? "true" : "false")
     << ", \"player1\": ";
  Fighter(os, gm->player1.get(), gm->player1UI.get());
  os << ", \"player2\": ";
  Fighter(os, gm->player2.get(), gm->player2UI.get());
  os << "}";
  return os.str();
}

}  // namespace app
