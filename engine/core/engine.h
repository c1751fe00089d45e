// Engine: the frame loop. One frame, in order:
//   1. systems' BeginFrame (input, pointer events to the UI)
//   2. Start of components that have not started
//   3. physics steps from the scaled-time accumulator: FixedUpdate, systems' PhysicsStep (integration,
//      contacts), sequences waiting for a physics step, systems' EndPhysicsStep (the step's final state)
//   4. Update, then sequences waiting for a frame, for seconds or for a condition
//   5. systems' AnimationStep (animators)
//   6. LateUpdate
//   7. deferred destroys, a requested scene load, systems' EndFrame (saved-state commit)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace engine {

// A module of the engine that the frame calls at fixed points. Systems run in the order added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeginFrame() {}
  virtual void PhysicsStep(float /*stepSeconds*/) {}
  // After the step's sequences too: what the step leaves behind, for drawing between steps.
  virtual void EndPhysicsStep() {}
  virtual void AnimationStep(float /*deltaSeconds*/) {}
  virtual void EndFrame() {}
  virtual void OnSceneLoaded() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
};

class Engine {
 public:
  static constexpr float kHeadlessFrame = 1.0f / 60.0f;

  // Becomes the current engine; resets time. Only one engine exists at a time.
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  void Frame(float unscaledDelta);
  void RunFrames(int count, float unscaledDelta = kHeadlessFrame);
  // Replaces the running scene now (start-up and tests); inside a frame use SceneManager::LoadScene.
  void LoadSceneNow(const std::string& name);

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }
  // Looked up often (input is read many times a frame): the answer is kept per type until this
  // engine's set of systems changes.
  template <class T>
  T* GetSystem() const {
    static SystemSlot slot;
    if (slot.engineSerial != serial_ || slot.systemCount != systems_.size()) {
      slot = {serial_, systems_.size(), FindSystem<T>()};
    }
    return static_cast<T*>(slot.system);
  }

  // Application focus and exit, as the platform reports them.
  void Pause(bool paused);
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  bool inFrame() const { return inFrame_; }
  // How far scaled time has run into the next physics step, 0..1: for drawing between steps.
  float physicsInterpolation() const;

  World& world() { return world_; }
  SceneManager::State& sceneState() { return scenes_; }

 private:
  struct SystemSlot {
    unsigned long long engineSerial = 0;
    size_t systemCount = 0;
    EngineSystem* system = nullptr;
  };
  template <class T>
  T* FindSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  void LoadPending();

  const unsigned long long serial_;  // tells engines apart, even one built where another was freed

  World world_;
  SceneManager::State scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  double accumulator_ = 0.0;
  bool inFrame_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
