// The quillfen executable. Until the game's scenes land it runs the engine demo scene headless.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "demo_scene.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: quillfen --headless [--frames N] [--seed N]\n");
  return 2;
}

bool ParseNumber(const char* text, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text, &end, 10);
  return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
  long long frames = 600;
  long long seed = 1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--headless") continue;
    if ((arg == "--frames" || arg == "--seed") && i + 1 < argc) {
      long long v = 0;
      if (!ParseNumber(argv[++i], v) || v < 0) {
        std::fprintf(stderr, "quillfen: %s needs a non-negative number, not '%s'\n", arg.c_str(), argv[i]);
        return 2;
      }
      (arg == "--frames" ? frames : seed) = v;
      continue;
    }
    std::fprintf(stderr, "quillfen: unknown option '%s'\n", arg.c_str());
    return Usage();
  }

  engine::Random::InitState(static_cast<uint64_t>(seed));
  engine::Engine engine;
  demo::RegisterDemoScene();
  engine.LoadSceneNow("Demo");
  engine.RunFrames(static_cast<int>(frames));
  std::printf("%s\n", demo::Summary().c_str());
  return 0;
}
