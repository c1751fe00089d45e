// One-line log messages. The sink is replaceable so tests can read what was logged.
#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  // Replaces the sink (stderr by default); an empty sink restores the default. Returns the old one.
  static Sink SetSink(Sink sink);
  static void Write(LogLevel level, const std::string& line);

  template <class... A>
  static void Info(const A&... parts) {
    Write(LogLevel::Info, Join(parts...));
  }
  template <class... A>
  static void Warning(const A&... parts) {
    Write(LogLevel::Warning, Join(parts...));
  }
  template <class... A>
  static void Error(const A&... parts) {
    Write(LogLevel::Error, Join(parts...));
  }

 private:
  template <class... A>
  static std::string Join(const A&... parts) {
    std::ostringstream os;
    (os << ... << parts);
    return os.str();
  }
};

}  // namespace engine
