/*
 * Answers name lookups from the indices that parsing fills, and loads a controller by reading the
 * whole file into memory and passing the text to Parse, with the path as the name that starts its
 * errors.
 */
#include "engine/anim/animator_controller.h"

#include <fstream>
#include <sstream>

namespace engine {

int AnimatorController::FindState(std::string_view name) const {
  auto it = stateIndex_.find(name);
  return it == stateIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindParameter(std::string_view name) const {
  auto it = parameterIndex_.find(name);
  return it == parameterIndex_.end() ? -1 : it->second;
}

LoadResult<std::shared_ptr<const AnimatorController>> AnimatorController::LoadFile(const std::string& path) {
  // Binary mode passes the bytes on as stored, with no newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return LoadResult<std::shared_ptr<const AnimatorController>>::Fail(path + ": cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  // Reached only by a value outside the enum.
  return "?";
}

}  // namespace engine
