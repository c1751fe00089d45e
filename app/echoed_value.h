// A value from the command line as an error message repeats it: quoted, and cut to 80 characters so a
// pasted blob cannot flood the terminal.
#pragma once

#include <string>

namespace app {

inline std::string Echoed(const std::string& value) {
  constexpr size_t kMost = 80;
  if (value.size() <= kMost) return "'" + value + "'";
  return "'" + value.substr(0, kMost - 3) + "...'";
}

}  // namespace app
