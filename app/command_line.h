// The quillfen command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quick_start.h"

namespace app {

struct CommandLine {
  bool help = false;
  bool headless = false;
  bool demo = false;                // the engine demo scene instead of the game
  bool showcase = false;            // the window shows the attract mode: two bots fighting, round after round
  QuickStart quickStart;            // the fight to start while no menu exists
  float seconds = 5.0f;             // headless: how long to play
  std::optional<long long> frames;  // headless: play time; in the window: quit after that many frames
  std::optional<unsigned long long> seed;
  std::optional<int> autopilot;        // 1-5: a bot plays the user's fighter through one whole match
  std::optional<long long> maxFrames;  // --autopilot: the frame limit of the match
  bool summaryText = false;            // --autopilot: the summary for people instead of JSON
  bool checkInvariants = false;        // --autopilot: check the fight's rules every frame
  std::string savePath;                // empty: the default save file
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  std::string screenshotPath;
  int screenshotFrame = 120;
  bool frameStats = false;
  std::optional<int> quality;  // the window's graphics quality for this run (default: the saved one)
};

// Parses argv; on a bad argument returns the message to print (the caller exits with code 2).
std::optional<std::string> Parse(const std::vector<std::string>& args, CommandLine& out);

extern const char* const kUsage;

}  // namespace app
