/*
 * Turns the argument list into a CommandLine, or into the message that says why it was refused.
 * Parse reads the options in one pass, checking each value as it comes, then checks the
 * combinations, which cannot be judged until everything is read. The number helpers accept a value
 * only if the whole string converts, and the first problem found ends the parse.
 */
#include "command_line.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "echoed_value.h"

namespace app {

// The ranges and defaults here are written by hand and must be kept in step with the checks in
// Parse, such as 0-6 for --map.
const char* const kUsage =
    "usage: quillfen [options]\n"
    "  --fight                 start a fight at once (the default until the menu exists)\n"
    "    --character N         character id 0-11 (CHARACTER#1 is 0), default 0\n"
    "    --mode M              Campaign, Tournament, Challenge or Training, default Campaign\n"
    "    --stage S             ladder stage: campaign 0-11, tournament 0-4, challenge 0-3\n"
    "    --map M               arena 0-6 (default: the next arena in rotation)\n"
    "  --showcase              in the window: two bots fight match after match (the attract mode)\n"
    "  --headless              no window: play, print the HUD as JSON, exit (the default without a\n"
    "                          display)\n"
    "    --seconds S           headless play time, default 5\n"
    "    --frames N            headless play time in 1/60 s frames; with the window: quit after N\n"
    "                          frames (on the real clock)\n"
    "  --autopilot LEVEL       a bot of level 1-5 plays your fighter: one whole best-of-three match,\n"
    "                          headless, on a fresh save unless --save is given; prints its summary\n"
    "                          as JSON and exits 0 when decided, 3 when the frame limit stops it\n"
    "    --max-frames N        the frame limit, default 216000 (60 minutes of 1/60 s frames)\n"
    "    --summary text|json   how the summary is printed, default json\n"
    "    --check-invariants    check the fight's rules after every frame (states and moves ending in\n"
    "                          time, beams, freezes, knock-back distances, HP, effect lifetimes);\n"
    "                          prints each rule broken to stderr and exits 4 if any was\n"
    "  --seed N                seed of the random source (same seed, same fight)\n"
    "  --save PATH             save file (default $QUILLFEN_SAVE or ~/.local/share/quillfen/save.db)\n"
    "  --window WxH            window size, default 1280x720 (resizable)\n"
    "  --fullscreen            start fullscreen (F11 toggles)\n"
    "  --screenshot FILE.png   render exact frames, write frame N as PNG, exit\n"
    "    --at-frame N          which frame, default 120\n"
    "  --frame-stats           print frame CPU times after exit\n"
    "  --quality Q             graphics quality 0-2 for this run (default: the one the settings saved)\n"
    "  --demo                  the engine demo scene instead of the game\n"
    "  --help                  this text\n";

namespace {

// Accepts the string only if strtoll consumes all of it: "12" passes, while "12x" stops at the x
// and fails. On failure `out` may already have been overwritten.
bool ToLong(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll reports overflow through errno and does not clear it on success, so an older error
  // would otherwise refuse a good number.
  errno = 0;
  out = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

// Works like ToLong, but strtof also reads "nan" and "inf", so the caller has to check the range
// with those in mind.
bool ToFloat(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtof(text.c_str(), &end);
  return errno == 0 && end && *end == '\0';
}

// A save is a regular file (made if missing). SQLite would read "file:..." as a URI and ":memory:" as no
// file at all, and a folder, device or FIFO holds no save: each would play on in memory and lose it all.
std::optional<std::string> CheckSavePath(const std::string& path) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  if (path.rfind("file:", 0) == 0) return "--save takes a file path, not a URI like " + Echoed(path);
  if (path == ":memory:") return "--save takes a file path; " + Echoed(path) + " would keep nothing";
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // A missing file is fine, as it will be made: "saves/new.db" passes. A missing path ending in a
  // slash names a folder and is refused. Calling back() needs a path that is not empty, which
  // Parse ensures.
  const bool exists = !ec && std::filesystem::exists(status);
  if ((exists && !std::filesystem::is_regular_file(status)) || (!exists && path.back() == '/'))
    return "--save needs a save file, and " + Echoed(path) + " is not a regular file";
  return std::nullopt;
}

// The first of `options` that was given, or null.
const char* FirstGiven(std::initializer_list<std::pair<const char*, bool>> options) {
  // The order of the list decides which option the message names when several were given.
  for (const auto& [name, given] : options)
    if (given) return name;
  return nullptr;
}

}  // namespace

// Options are applied in order, so the last of a repeated option wins. On an error `out` keeps
// what was read before it and should not be used.
std::optional<std::string> Parse(const std::vector<std::string>& args, CommandLine& out) {
  // These record that an option was present where its value cannot tell: "--window 1280x720"
  // leaves the same size as the default.
  bool stageGiven = false;
  bool playTimeGiven = false;
  bool summaryGiven = false;
  bool windowGiven = false;
  bool atFrameGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    // Stays bound to the option while `value` moves i on, so the messages below name the option
    // and not its value.
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and advances i, so the loop does not read it
    // again as an option.
    auto value = [&](std::string& v) -> bool {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    // Reads the option's value into n and checks it against both ends, inclusive: "--map 7"
    // returns "--map takes 0-6, not 7". The result is the error, so null means that n can be used.
    auto number = [&](long long lo, long long hi) -> std::optional<std::string> {
      if (!value(v)) return a + " needs a value";
      if (!ToLong(v, n)) return a + " takes a whole number, not " + Echoed(v);
      if (n < lo || n > hi)
        return a + " takes " + std::to_string(lo) + "-" + std::to_string(hi) + ", not " + std::to_string(n);
      return std::nullopt;
    };
    if (a == "--help" || a == "-h") {
      // Reading goes on after --help, so a bad argument behind it is still reported.
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--fight") {
      // The fight is what runs; the flag keeps command lines explicit.
    } else if (a == "--demo") {
      out.demo = true;
    } else if (a == "--showcase") {
      out.showcase = true;
    } else if (a == "--character" || a == "--stage" || a == "--map") {
      // The stage's range depends on the mode, which may come later: checked once all is read.
      if (auto e = a == "--character" ? number(0, 11)
                   : a == "--map"     ? number(0, 6)
                                      : number(INT_MIN, INT_MAX))
        return e;
      if (a == "--character") out.quickStart.character = static_cast<int>(n);
      if (a == "--stage") {
        // The cast loses nothing, because the range given to `number` above is that of int.
        out.quickStart.stage = static_cast<int>(n);
        stageGiven = true;
      }
      if (a == "--map") out.quickStart.map = static_cast<int>(n);
    } else if (a == "--mode") {
      if (!value(v)) return a + " needs a value";
      // Kept as typed; Validate sees it together with the stage at the end.
      out.quickStart.mode = v;
    } else if (a == "--seconds") {
      // Written as !(>= 0) because a NaN fails every comparison: "nan" is refused here, while a
      // test for < 0 would let it through. "inf" fails the upper limit.
      if (!value(v) || !ToFloat(v, out.seconds) || !(out.seconds >= 0.0f) || out.seconds > 36000.0f)
        return "--seconds takes a number of seconds from 0 to 36000, not " + Echoed(v);
      playTimeGiven = true;
    } else if (a == "--frames") {
      // The limit equals that of --seconds: 36000 s * 60 frames = 2160000.
      if (auto e = number(0, 2160000)) return e;
      out.frames = n;
      playTimeGiven = true;
    } else if (a == "--autopilot") {
      if (auto e = number(1, 5)) return *e + " (a bot level from 1 to 5)";
      out.autopilot = static_cast<int>(n);
    } else if (a == "--max-frames") {
      if (auto e = number(1, 1000000000)) return e;
      out.maxFrames = n;
    } else if (a == "--summary") {
      // A missing value leaves v empty, so it gets the same message, ending in ''.
      if (!value(v) || (v != "text" && v != "json")) return "--summary takes text or json, not " + Echoed(v);
      out.summaryText = v == "text";
      summaryGiven = true;
    } else if (a == "--check-invariants") {
      out.checkInvariants = true;
    } else if (a == "--seed") {
      // The upper limit fits a signed long long and the lower one is 0, so the cast to unsigned
      // keeps the value.
      if (auto e = number(0, 9000000000000000000LL)) return e;
      out.seed = static_cast<unsigned long long>(n);
    } else if (a == "--save") {
      // The empty path must be refused first, since CheckSavePath looks at the last character.
      if (!value(v) || v.empty()) return "--save needs a file path";
      if (auto e = CheckSavePath(v)) return e;
      out.savePath = v;
    } else if (a == "--window") {
      if (!value(v)) return "--window needs a size like 1280x720";
      size_t x = v.find('x');
      long long w = 0, h = 0;
      // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2",
      // which ToLong refuses. The npos test comes first, so substr is reached only with a real
      // position.
      if (x == std::string::npos || !ToLong(v.substr(0, x), w) || !ToLong(v.substr(x + 1), h) || w < 320 ||
          h < 180 || w > 16384 || h > 16384)
        return "--window takes a size like 1280x720 (at least 320x180), not " + Echoed(v);
      out.windowWidth = static_cast<int>(w);
      out.windowHeight = static_cast<int>(h);
      windowGiven = true;
    } else if (a == "--fullscreen") {
      out.fullscreen = true;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return "--screenshot needs a file path";
      out.screenshotPath = v;
    } else if (a == "--at-frame") {
      if (auto e = number(1, 1000000)) return e;
      out.screenshotFrame = static_cast<int>(n);
      atFrameGiven = true;
    } else if (a == "--frame-stats") {
      out.frameStats = true;
    } else if (a == "--quality") {
      if (auto e = number(0, 2)) return e;
      out.quality = static_cast<int>(n);
    } else {
      // There are no positional arguments, so a stray word ends up here too.
      return "unknown option " + Echoed(a);
    }
  }
  // Options that ask for opposite runs are refused rather than one of them silently ignored.
  if (out.autopilot)
    if (const char* other =
            FirstGiven({{"--demo", out.demo}, {"--window", windowGiven}, {"--fullscreen", out.fullscreen}}))
      return std::string("--autopilot cannot be combined with ") + other + " (it plays headless)";
  // --autopilot is not in this list: it plays headless anyway, so giving both is allowed.
  if (out.headless)
    if (const char* other = FirstGiven(
            {{"--window", windowGiven}, {"--fullscreen", out.fullscreen}, {"--at-frame", atFrameGiven}}))
      return std::string("--headless cannot be combined with ") + other;
  // A match under the autopilot lasts until it is decided: only its frame limit applies.
  if (out.maxFrames && !out.autopilot) return "--max-frames applies to --autopilot only";
  if (summaryGiven && !out.autopilot) return "--summary applies to --autopilot only";
  if (out.checkInvariants && !out.autopilot) return "--check-invariants applies to --autopilot only";
  // Needs its own flag, because `seconds` holds 5 even when nobody asked for it.
  if (out.autopilot && playTimeGiven)
    return "--seconds and --frames do not apply to --autopilot (see --max-frames)";
  // What only a window shows cannot be asked of a run without one.
  const bool windowless = out.headless || out.autopilot || out.demo;
  // Names the first such option given, or null if there was none. `quality` is an optional, so
  // "--quality 0" counts as given.
  const char* windowOnly = !out.screenshotPath.empty() ? "--screenshot"
                           : out.showcase              ? "--showcase"
                           : out.frameStats            ? "--frame-stats"
                           : out.quality               ? "--quality"
                                                       : nullptr;
  // Tests presence and not the value, so "--frames 0" is refused here as well.
  if (out.frames && !out.screenshotPath.empty())
    return "--frames cannot be combined with --screenshot (--at-frame says which frame it writes)";
  if (windowless && windowOnly)
    return std::string(windowOnly) + " needs the window (drop --headless, --autopilot and --demo)";
  // Training without --stage gets stage 0, and this has to happen before Validate. A stage that
  // was given is left as it is for Validate to judge.
  if (out.quickStart.mode == "Training" && !stageGiven) out.quickStart.stage = 0;
  // Runs last so that --stage and --mode may come in either order.
  if (auto e = Validate(out.quickStart)) return e;
  return std::nullopt;
}

}  // namespace app
