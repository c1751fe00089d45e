/*
 * Computes the seconds since local midnight, from the installed source if there is one, otherwise
 * from the system time: 01:02:03 gives 3723.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace engine {

namespace {
std::function<int()>& Source() {
  static std::function<int()> source;
  return source;
}
}  // namespace

int Clock::SecondsOfDay() {
  if (Source()) return Source()();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

void Clock::SetSource(std::function<int()> source) { Source() = std::move(source); }

}  // namespace engine
