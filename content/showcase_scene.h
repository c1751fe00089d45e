// "Showcase": the attract mode. Two of the game's fighters, both driven by the bot, fight real matches
// in the fight's arena under the showcase camera (CameraFollow2), each with its HP bar above it turned
// to the camera. Round after round and match after match follow on in this scene, a new pair of
// characters each match, and nothing of it is written to the saved state.
//
// Start it like any scene of the game: content::RegisterScenes() registers it under kShowcase, then
// engine.LoadSceneNow(content::kShowcase) (or engine::SceneManager::LoadScene). Its match controller is
// the fight's GameManager marked `isExhibition`, whose characters, arena and score are the kept
// game::Exhibition's; its fight canvas is there but shows no controls or panels. The camera is
// "Main Camera" (tagged MainCamera, orthographic, CameraFollow2 on it) watching the two followers and
// riding "PositionCamera" under the first, which keeps between the fighters; each fighter's root holds
// a "Tag" bar carrying FaceCamera and OverheadBar.
#pragma once

namespace content {

inline constexpr const char* kShowcase = "Showcase";

// Builds the scene into the current world; registered by RegisterScenes; nothing else calls it.
void BuildShowcase();

}  // namespace content
