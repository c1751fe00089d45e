/*
 * Builds shader programs on demand and keeps them by switch mask.
 */
#include "platform/gl/shader_variants.h"

#include <utility>

namespace platform {

ShaderVariants::ShaderVariants(std::string name, std::string vertex, std::string fragment,
                               std::vector<std::string> switches)
    : name_(std::move(name)),
      vertex_(std::move(vertex)),
      fragment_(std::move(fragment)),
      switches_(std::move(switches)) {}

GlProgram* ShaderVariants::Get(unsigned mask) {
  // A failed build is stored as null and found here too, so it is not tried again.
  if (auto found = programs_.find(mask); found != programs_.end()) return found->second.get();
  std::string defines, name = name_;
  for (size_t i = 0; i < switches_.size(); ++i)
    if (mask & (1u << i)) {
      // Mask 5 defines switches 0 and 2; the lines must precede the fragment text that tests them.
      defines += "#define " + switches_[i] + " 1\n";
      name += " " + switches_[i];
    }
  auto program = std::make_unique<GlProgram>();
  if (!program->Build(name, vertex_, defines + fragment_)) program.reset();
  return (programs_[mask] = std::move(program)).get();
}

}  // namespace platform
