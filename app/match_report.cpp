/*
 * Renders a finished MatchReport as a readable summary or as one line of JSON, and an invariant
 * violation as a single line. Both summaries walk the rounds in order and, within each, player1
 * before player2, pairing the count arrays with the name tables by index. The two differ on zeros:
 * the JSON prints them, the text drops them.
 */
#include "match_report.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

namespace app {

namespace {

// Sixteen digits plus the terminator fill the buffer exactly. Zero padding keeps the width fixed:
// 255 gives 00000000000000ff.
std::string Hex(uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, v);
  return text;
}

const char* SideName(Side s) { return s == Side::Player1 ? "player1" : "player2"; }

// The quotes are part of the result, so callers insert it bare: a side becomes a JSON string, no
// winner becomes null.
std::string Winner(const std::optional<Side>& s) {
  return s ? std::string("\"") + SideName(*s) + "\"" : "null";
}

// The shared N makes a name table and a count array of different lengths fail to compile. Zeros
// are printed, so the keys are the same in every report.
template <size_t N>
void Counts(std::ostringstream& os, const std::array<const char*, N>& names,
            const std::array<int, N>& counts) {
  os << "{";
  for (size_t i = 0; i < N; ++i) os << (i ? ", " : "") << "\"" << names[i] << "\": " << counts[i];
  os << "}";
}

void Round(std::ostringstream& os, const RoundReport& r) {
  os << "{\"round\": " << r.round << ", \"winner\": " << Winner(r.winner)
     << ", \"frames\": " << r.framesPlayed;
  for (Side s : {Side::Player1, Side::Player2}) {
    // The enum values 0 and 1 double as indexes into hp and sides.
    const size_t i = static_cast<size_t>(s);
    os << ", \"" << SideName(s) << "\": {\"hp\": " << r.hp[i] << ", \"hits\": ";
    Counts(os, kHitKinds, r.sides[i].hits);
    os << ", \"specials\": ";
    Counts(os, kSpecialKinds, r.sides[i].specials);
    os << "}";
  }
  // The hash goes out as a string because many JSON readers hold numbers as doubles, which cannot
  // keep all 64 bits.
  os << ", \"hash\": \"" << Hex(r.hash) << "\"}";
}

// "name 3, other 1", or "none".
template <size_t N>
std::string NonZero(const std::array<const char*, N>& names, const std::array<int, N>& counts) {
  std::string out;
  for (size_t i = 0; i < N; ++i)
    if (counts[i]) out += (out.empty() ? "" : ", ") + std::string(names[i]) + " " + std::to_string(counts[i]);
  // Still empty here means that every count was zero.
  return out.empty() ? "none" : out;
}

// Minutes and seconds of 1/60 s frames.
std::string Clock(long long frames) {
  // 3600 frames make a minute, and leftover frames are dropped: 5000 frames give 5000 / 3600 = 1
  // and 5000 / 60 % 60 = 23, so "1:23".
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", frames / 3600, frames / 60 % 60);
  return text;
}

}  // namespace

std::string ToText(const MatchReport& m) {
  std::ostringstream os;
  os << m.mode << " stage " << m.stage << ", character " << m.character << ": autopilot level " << m.autopilot
     << " against bot level " << m.opponentBot << ", seed " << m.seed << "\n";
  for (const RoundReport& r : m.rounds) {
    os << "Round " << r.round << ": "
       << (r.winner ? std::string(SideName(*r.winner)) + " wins" : std::string("not over")) << " after "
       << Clock(r.framesPlayed) << " of play; HP left " << r.hp[0] << " / " << r.hp[1] << "\n";
    for (Side s : {Side::Player1, Side::Player2}) {
      const SideTally& t = r.sides[static_cast<size_t>(s)];
      os << "  " << SideName(s) << " hits: " << NonZero(kHitKinds, t.hits)
         << "; specials: " << NonZero(kSpecialKinds, t.specials) << "\n";
    }
  }
  if (m.winner)
    os << "Winner: " << SideName(*m.winner);
  else
    os << "Undecided: stopped by the frame limit";
  os << " (" << m.score[0] << "-" << m.score[1] << ") after " << m.frames << " frames (" << Clock(m.frames)
     << " of game time); state hash " << Hex(m.hash) << "\n";
  return os.str();
}

std::string ToJson(const MatchReport& m) {
  std::ostringstream os;
  os << "{\"winner\": " << Winner(m.winner) << ", \"decided\": " << (m.winner ? "true" : "false")
     << ", \"score\": {\"player1\": " << m.score[0] << ", \"player2\": " << m.score[1] << "}"
     << ", \"frames\": " << m.frames << ", \"seed\": " << m.seed << ", \"mode\": \"" << m.mode
     << "\", \"stage\": " << m.stage << ", \"character\": " << m.character
     << ", \"autopilot\": " << m.autopilot << ", \"opponentBot\": " << m.opponentBot << ", \"rounds\": [";
  for (size_t i = 0; i < m.rounds.size(); ++i) {
    // The separator goes before every round but the first, so an empty list prints as [].
    if (i) os << ", ";
    Round(os, m.rounds[i]);
  }
  os << "], \"hash\": \"" << Hex(m.hash) << "\"}";
  return os.str();
}

std::string ToText(const InvariantViolation& v, unsigned long long seed) {
  // Any side other than 0 or 1 is reported as the match itself.
  const char* who = v.side == 0 ? "player1" : v.side == 1 ? "player2" : "match";
  return "seed " + std::to_string(seed) + ", frame " + std::to_string(v.frame) + ", " + who + ": " +
         v.invariant + ": " + v.detail;
}

}  // namespace app
