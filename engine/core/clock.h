// The local wall clock, as the game sees it. Nothing in the game reads the system clock directly.
#pragma once

#include <functional>

namespace engine {

class Clock {
 public:
  // Local hour * 3600 + minute * 60 + second.
  static int SecondsOfDay();
  // Replaces the clock (tests); an empty function restores the system clock.
  static void SetSource(std::function<int()> source);
};

}  // namespace engine
