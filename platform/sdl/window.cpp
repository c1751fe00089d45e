/*
 * Creates an SDL window with its GL context and reports its size and display. The other methods
 * pass window_ straight to SDL, so Open has to succeed before they are of use, and the destructor
 * releases whatever Open managed to create. Sizes are asked of SDL on each call, so a resize needs
 * no bookkeeping here.
 */
#include "platform/sdl/window.h"

#include "engine/core/log.h"

namespace platform {

Window::~Window() {
  // The context belongs to the window, so it goes first. Separate tests cover an Open that failed
  // halfway, with a window but no context.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Window::Open(int width, int height, bool fullscreen, bool vsync, bool hidden) {
  // SDL reads these attributes while creating the window and the context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The 3D scene has its own depth buffer; the window only shows the finished picture.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  // Phones hold the game sideways, either way up.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ =
      SDL_CreateWindow("Quillfen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    engine::Log::Error("window: cannot open a ", width, "x", height, " window: ", SDL_GetError());
    return false;
  }
  // A window made narrower than 4:3 shows the game in a landscape band (game_viewport.h).
  SDL_SetWindowMinimumSize(window_, 480, 270);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    engine::Log::Error("window: no OpenGL 3.3 core context: ", SDL_GetError());
    return false;
  }
  // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
  // current. vsync_ ends up true only if vsync was asked for and interval 1 was accepted.
  vsync_ = vsync && SetSwapInterval(1);
  if (!vsync) SetSwapInterval(0);
  return true;
}

bool Window::SetSwapInterval(int interval) { return SDL_GL_SetSwapInterval(interval) == 0; }

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void Window::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int Window::width() const {
  int w = 0;
  SDL_GetWindowSize(window_, &w, nullptr);
  return w;
}

int Window::height() const {
  int h = 0;
  SDL_GetWindowSize(window_, nullptr, &h);
  return h;
}

int Window::drawableWidth() const {
  int w = 0;
  SDL_GL_GetDrawableSize(window_, &w, nullptr);
  return w;
}

int Window::drawableHeight() const {
  int h = 0;
  SDL_GL_GetDrawableSize(window_, nullptr, &h);
  return h;
}

}  // namespace platform
