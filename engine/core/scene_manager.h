// Scenes by name: each is a builder function registered at start-up; its build index is its place in
// the registration order. Loading takes effect at the end of the frame in which it was asked for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Scene {
  std::string name;
  int buildIndex = -1;
  bool IsValid() const { return buildIndex >= 0; }
};

class SceneManager {
 public:
  // Creates the scene's objects in the running world.
  using Builder = std::function<void()>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  static int sceneCountInBuildSettings();
  // Asks for `name` to replace the running scene at the end of the frame. An unknown name logs and
  // changes nothing.
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static Scene GetActiveScene();

 private:
  friend class Engine;
  struct State {
    std::vector<std::pair<std::string, Builder>> builders;
    Scene active;
    std::optional<int> pending;
  };
  static State& state();
};

}  // namespace engine
