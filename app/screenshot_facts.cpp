/*
 * Turns the running fight into tab-separated text and, when the environment names a path, saves it
 * as the engine quits. RecordScreenshotFacts registers a system that holds the path; its quit hook
 * calls ScreenshotFacts, which reads the fighters and the camera at that moment. Nothing is
 * sampled earlier, so the text shows the state at quit.
 */
#include "screenshot_facts.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "hud_summary.h"

namespace app {

namespace {

// Each value brings its own leading tab, so the result can follow a label directly: {1, 2.5} gives
// "\t1.0000\t2.5000".
std::string Numbers(std::initializer_list<float> values) {
  std::string out;
  for (float v : values) {
    char field[32];
    std::snprintf(field, sizeof field, "\t%.4f", v);
    out += field;
  }
  return out;
}

std::string PathOf(const engine::Transform* t) {
  std::string path = t->gameObject()->name;
  // Walks up to the root, putting each ancestor in front, so a child B of A ends as "A/B".
  for (t = t->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

std::string Fighter(int number, const game::Player* p) {
  if (!p) return "";
  // The path names the fighter's own object, while the point comes from the body box, or from that
  // object if there is none.
  const engine::Transform* body = p->bodyBox ? p->bodyBox->transform() : p->transform();
  const engine::Vector3 at = body->position();
  return "fighter\t" + std::to_string(number) + "\t" + PathOf(p->transform()) + Numbers({at.x, at.y, at.z}) +
         "\n";
}

class FactsOnQuit : public engine::EngineSystem {
 public:
  explicit FactsOnQuit(std::string path) : path_(std::move(path)) {}
  void OnQuit() override {
    std::ofstream out(path_, std::ios::trunc);
    out << ScreenshotFacts();
    if (!out) engine::Log::Error("screenshot: cannot write the frame's facts to ", path_);
  }

 private:
  std::string path_;
};

}  // namespace

std::string ScreenshotFacts() {
  std::string out = "hud\t" + HudSummary() + "\n";
  const game::GameManager* gm = game::GameManager::Instance;
  if (!gm) return out;
  // A missing fighter adds an empty string, so the other keeps its number.
  out += Fighter(1, gm->player1.get()) + Fighter(2, gm->player2.get());
  if (const engine::Camera* camera = engine::Camera::main()) {
    const engine::Transform* t = camera->transform();
    const engine::Vector3 p = t->position(), r = t->right(), u = t->up();
    out += "camera" + Numbers({p.x, p.y, p.z, r.x, r.y, r.z, u.x, u.y, u.z, camera->orthographicSize}) + "\n";
  }
  return out;
}

void RecordScreenshotFacts(engine::Engine& engine) {
  if (const char* path = std::getenv("QUILLFEN_SCREENSHOT_FACTS"); path && *path)
    engine.AddSystem<FactsOnQuit>(path);
}

}  // namespace app
