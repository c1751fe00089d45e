// Shared by the animator tests: the fixture controller, a component that records the animation
// events it takes, and a capture of logged warnings.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace anim_test {

inline std::string FixturePath(const std::string& name) {
  return std::string(QUILLFEN_FIXTURES) + "/anim/" + name;
}

inline std::shared_ptr<const engine::AnimatorController> LoadFighter() {
  auto loaded = engine::AnimatorController::LoadFile(FixturePath("fighter.json"));
  EXPECT_TRUE(loaded) << loaded.error;
  return loaded ? *loaded : nullptr;
}

// Takes the named events from the animator on its object, registering in Awake as game code does,
// and writes each call as "Name(arg)".
class Recorder : public engine::Behaviour<Recorder> {
 public:
  explicit Recorder(std::vector<std::string> names = {"FootDown", "ShowAttackBox", "ZoomCameraForCinematic",
                                                      "SetIsReadyAttack", "PoseBegin", "PoseEnd"})
      : names_(std::move(names)) {}

  void Awake() override {
    auto* animator = GetComponent<engine::Animator>();
    for (const std::string& n : names_)
      animator->AddEventHandler(n, *this, [this](const engine::AnimationEvent& e) { Take(e); });
  }

  std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

 private:
  void Take(const engine::AnimationEvent& e) {
    std::ostringstream s;
    s << e.functionName << "(";
    if (e.kind == engine::AnimationEventKind::Int) s << e.intParameter;
    if (e.kind == engine::AnimationEventKind::Float) s << e.floatParameter;
    s << ")";
    calls->push_back(s.str());
  }
  std::vector<std::string> names_;
};

// Collects warnings while alive.
class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Warning) warnings.push_back(line);
    });
  }
  ~LogCapture() { engine::Log::SetSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> warnings;

 private:
  engine::Log::Sink previous_;
};

// An engine with the animator system and one object "Fighter" holding an Animator of the fixture
// controller and a Recorder.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    engine.AddSystem<engine::AnimatorSystem>();
    engine::GameObject* go = engine::CreateGameObject("Fighter");
    animator = go->AddComponent<engine::Animator>(LoadFighter());
    recorder = go->AddComponent<Recorder>();
  }
  // MoveForward heads back to Idle unless its bool holds.
  void PlayMoveForward() {
    animator->SetBool("IsMoveForward", true);
    animator->Play("MoveForward");
  }
  const std::vector<std::string>& calls() const { return *recorder->calls; }
  // Runs frames until `seconds` of 1/60 s frames have passed (rounded to whole frames).
  void RunSeconds(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

  engine::Engine engine;
  engine::Animator* animator = nullptr;
  Recorder* recorder = nullptr;
};

}  // namespace anim_test
