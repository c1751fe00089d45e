// The hand-over keys a fight scene reads from the saved state, and the offline mode they name.
#pragma once

#include <string>

namespace game {

namespace match_keys {
inline constexpr const char* kIDMainPlayer = "IDMainPlayer";
inline constexpr const char* kTypeOffline = "TypeOffline";
inline constexpr const char* kCurrentIDCampaign = "CurrentIDCampaign";
inline constexpr const char* kCurrentIDTournament = "CurrentIDTournament";
inline constexpr const char* kCurrentIDChallenge = "CurrentIDChallenge";
inline constexpr const char* kIDMap = "IDMap";
inline constexpr const char* kScorePlayer1 = "ScorePlayer1";
inline constexpr const char* kScorePlayer2 = "ScorePlayer2";
}  // namespace match_keys

// "TypeOffline", tested in the order Campaign, Tournament, Challenge, Training; Other for anything else.
// Exhibition is the attract mode's bout, which the menu never hands over.
enum class OfflineMode { Campaign, Tournament, Challenge, Training, Other, Exhibition };

OfflineMode OfflineModeFromName(const std::string& name);
// The mode the menu handed over.
OfflineMode CurrentOfflineMode();

}  // namespace game
