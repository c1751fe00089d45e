// "MainMenu", for now a small one: the character being played with its level, experience and upgrade
// points, the fight the quick start handed over, and a button that plays it again. It starts the way
// the menu does (round score reset, normal speed, the next arena, a fade in) and fades out into
// "GameplayOffline".
#pragma once

namespace content {

void BuildMainMenu();

}  // namespace content
