// quillfen-sweep: plays a share of the invariant sweep in one process, one headless match after another
// with the fight's invariants checked, and prints a line per match and one per rule broken. The plan
// goes round every mode, every autopilot level, every ladder stage (so every opponent level) and every
// character; scripts/sweep runs the shares side by side and judges the whole.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "match_runner.h"

namespace {

constexpr const char* kUsage =
    "usage: quillfen-sweep [--matches N] [--first-seed S] [--shard K --shards J]\n"
    "                      [--max-frames N] [--training-frames N]\n"
    "  plays match i of the plan for every i < N with i mod J = K (default: all of 2000), seed S + i\n"
    "  prints per match: match seed=.. mode=.. stage=.. character=.. autopilot=.. opponent=..\n"
    "    result=decided|undecided|played|error frames=.. knockbacks=.. rules=..\n"
    "  and per rule broken: violation <seed, frame, fighter: rule: what>\n"
    "  exits 0 when every match outside Training was decided and nothing was broken, else 1\n";

struct Mode {
  const char* name;
  int stages;  // the ladder's stages, so every opponent level comes round
};
constexpr Mode kModes[] = {{"Campaign", 12}, {"Tournament", 5}, {"Challenge", 4}, {"Training", 1}};
constexpr int kLevels = 5;
constexpr int kCharacters = 12;

struct SweepOptions {
  long long matches = 2000;
  unsigned long long firstSeed = 1;
  long long shard = 0;
  long long shards = 1;
  long long maxFrames = app::kDefaultMaxFrames;
  long long trainingFrames = 60LL * 60 * 2;  // Training never ends: two minutes of it
};

bool Number(const std::string& text, long long lo, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return !text.empty() && end && *end == '\0' && out >= lo;
}

// Match i of the plan. Consecutive matches change mode; each mode's own matches walk its stages and the
// autopilot levels together (5 and the stage counts share no factor, so all pairs come round), and the
// characters move on by one every match and by one more every 60.
app::MatchOptions Planned(long long i, const SweepOptions& sweep) {
  const Mode& mode = kModes[i % std::size(kModes)];
  const long long k = i / static_cast<long long>(std::size(kModes));
  app::MatchOptions o;
  o.quickStart.mode = mode.name;
  o.quickStart.stage = static_cast<int>(k % mode.stages);
  o.quickStart.character = static_cast<int>((k + k / 60) % kCharacters);
  o.autopilot = static_cast<int>(k % kLevels) + 1;
  o.seed = sweep.firstSeed + static_cast<unsigned long long>(i);
  o.maxFrames = std::string(mode.name) == "Training" ? sweep.trainingFrames : sweep.maxFrames;
  o.checkInvariants = true;
  return o;
}

// How the match ended, whatever rules it broke on the way.
const char* Result(const app::MatchReport& r, bool training) {
  if (r.exitCode != 0 && r.exitCode != 3 && r.exitCode != 4) return "error";
  if (r.winner) return "decided";
  return training ? "played" : "undecided";
}

}  // namespace

int main(int argc, char** argv) {
  SweepOptions sweep;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    long long n = 0;
    const bool hasValue = i + 1 < argc && Number(argv[i + 1], 0, n);
    if (a == "--help") {
      std::printf("%s", kUsage);
      return 0;
    }
    if (!hasValue) {
      std::fprintf(stderr, "quillfen-sweep: %s needs a whole number (see --help)\n", a.c_str());
      return 2;
    }
    ++i;
    if (a == "--matches")
      sweep.matches = n;
    else if (a == "--first-seed")
      sweep.firstSeed = static_cast<unsigned long long>(n);
    else if (a == "--shard")
      sweep.shard = n;
    else if (a == "--shards")
      sweep.shards = n;
    else if (a == "--max-frames")
      sweep.maxFrames = n;
    else if (a == "--training-frames")
      sweep.trainingFrames = n;
    else {
      std::fprintf(stderr, "quillfen-sweep: unknown option '%s' (see --help)\n", a.c_str());
      return 2;
    }
  }
  if (sweep.shards < 1 || sweep.shard >= sweep.shards || sweep.maxFrames < 1 || sweep.trainingFrames < 1) {
    std::fprintf(stderr, "quillfen-sweep: needs 0 <= shard < shards and frame limits of at least 1\n");
    return 2;
  }
  bool failed = false;
  for (long long i = sweep.shard; i < sweep.matches; i += sweep.shards) {
    const app::MatchOptions o = Planned(i, sweep);
    const bool training = o.quickStart.mode == "Training";
    const app::MatchReport r = app::RunMatch(o);
    const char* result = Result(r, training);
    std::printf(
        "match seed=%llu mode=%s stage=%d character=%d autopilot=%d opponent=%d result=%s frames=%lld "
        "knockbacks=%d rules=%zu\n",
        o.seed, o.quickStart.mode.c_str(), o.quickStart.stage, o.quickStart.character, o.autopilot,
        r.opponentBot, result, r.frames, r.knockbacksMeasured, r.violations.size());
    for (const app::InvariantViolation& v : r.violations)
      std::printf("violation %s\n", app::ToText(v, o.seed).c_str());
    if (!r.error.empty()) std::printf("error seed %llu: %s\n", o.seed, r.error.c_str());
    const bool ended = std::string(result) == "decided" || std::string(result) == "played";
    failed = failed || !ended || !r.violations.empty();
    std::fflush(stdout);
  }
  return failed ? 1 : 0;
}
