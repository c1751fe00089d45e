/*
 * Fills in the platform client's options with the game's poses, portrait colours and Escape
 * handler, then hands over to the platform client and returns its result.
 */
#include "app/client/game_client.h"

#include <utility>

#include "app/client/quit_question.h"
#include "app/client/save_notice.h"
#include "content/fighter_palette.h"
#include "content/fighter_poses.h"

namespace client {

platform::RenderContent GameRenderContent() {
  platform::RenderContent content;
  content.poses = &content::FighterPoses();
  const auto& profiles = content::FighterProfiles();
  for (size_t id = 0; id < profiles.size(); ++id)
    content.portraitColors[content::PortraitSprite(static_cast<int>(id))] = profiles[id].look.primary;
  return content;
}

int RunGameClient(engine::Engine& engine, platform::ClientOptions options,
                  std::function<bool()> isTopScreen) {
  options.content = GameRenderContent();
  ShowSaveNotice();
  QuitQuestion question(engine);
  // Captures the local question by reference, so the handler must not be called once this function
  // returns. With an empty isTopScreen, Escape does nothing here.
  options.onEscape = [&question, top = std::move(isTopScreen)] {
    if (top && top()) question.Toggle();
  };
  return platform::RunClient(engine, options);
}

}  // namespace client
