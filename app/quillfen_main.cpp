// quillfen: the game. Headless (no display, or --headless) it plays the quick-start fight for a while and
// prints the HUD; with --autopilot it plays one whole match and prints its summary. This executable holds
// no window code, so those runs start without loading SDL or OpenGL: when a display is there and the
// run wants the window, it hands the same command line to quillfen-client, installed next to it.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "command_line.h"
#include "game_run.h"

namespace {

// Whether this command line plays in the window when a display is there.
bool WantsWindow(int argc, char** argv) {
  app::CommandLine cl;
  if (app::Parse(std::vector<std::string>(argv + 1, argv + argc), cl) || cl.help) return false;
  return !cl.headless && !cl.autopilot && !cl.demo && app::DisplayNamed();
}

// Replaces this process with the client; returns only when it could not be started.
int ExecClient(char** argv) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string client = (ec ? std::filesystem::path(argv[0]) : self).parent_path() / "quillfen-client";
  execv(client.c_str(), argv);
  std::fprintf(stderr, "quillfen: cannot start the window (%s: %s); --headless plays without it\n",
               client.c_str(), std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (WantsWindow(argc, argv)) return ExecClient(argv);
  return app::RunQuillfen(argc, argv, nullptr);
}
