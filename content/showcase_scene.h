// "Showcase": the attract mode. Two fighters spar on their own in an arena under the showcase camera
// (CameraFollow2), each with a colour bar above it that keeps facing the camera. Nothing here reads or
// writes the saved state, so it can run before the menu or between matches.
//
// Start it like any scene of the game: content::RegisterScenes() registers it under kShowcase, then
// engine.LoadSceneNow(content::kShowcase) (or engine::SceneManager::LoadScene). The scene's camera is
// its "Main Camera" (tagged MainCamera, orthographic, CameraFollow2 on it); the fighters are
// "Stage" → <fighter name>, each with a "Tag" bar carrying FaceCamera. It never ends by itself.
#pragma once

namespace content {

inline constexpr const char* kShowcase = "Showcase";

// Builds the scene into the current world; registered by RegisterScenes; nothing else calls it.
void BuildShowcase();

}  // namespace content
