// The SDL window with its OpenGL 3.3 core context: landscape, resizable, optionally fullscreen on the
// desktop's resolution, vsync on unless asked otherwise.
#pragma once

#include <SDL2/SDL.h>

namespace platform {

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False (and one log line) when no window or context can be made.
  bool Open(int width, int height, bool fullscreen, bool vsync, bool hidden);
  void ToggleFullscreen();
  void Swap() { SDL_GL_SwapWindow(window_); }

  // True when the driver accepted vsync (it may still not wait, as on a virtual X server).
  bool vsync() const { return vsync_; }
  // Swap every `interval` refreshes (0: at once); false when the driver refuses.
  bool SetSwapInterval(int interval);
  // Refreshes per second of the display the window is on; 0 when unknown.
  int refreshRate() const;
  int width() const;  // window units
  int height() const;
  int drawableWidth() const;  // pixels
  int drawableHeight() const;
  SDL_Window* handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsync_ = false;
};

}  // namespace platform
