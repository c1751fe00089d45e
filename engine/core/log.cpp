/*
 * Sends each log line to a replaceable sink, or to stderr while that sink is empty.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
  // A function-local static is built on first use, so logging also works during static
  // initialization.
  static Log::Sink sink;
  return sink;
}
}  // namespace

Log::Sink Log::SetSink(Sink sink) {
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

void Log::Write(LogLevel level, const std::string& line) {
  if (CurrentSink()) {
    CurrentSink()(level, line);
    return;
  }
  const char* prefix = level == LogLevel::Info ? "info" : (level == LogLevel::Warning ? "warning" : "error");
  std::fprintf(stderr, "[quillfen %s] %s\n", prefix, line.c_str());
}

}  // namespace engine
