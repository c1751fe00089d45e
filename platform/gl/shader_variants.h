// One program per set of compile-time switches (#define lines in the fragment shader), each built
// when first asked for. A software renderer runs both sides of every branch, so a feature switched
// off by a uniform would still cost its texture reads; switched off here, it is not compiled in.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/gl_program.h"

namespace platform {

class ShaderVariants {
 public:
  // Switch i is defined in the variant whose mask has bit i set.
  ShaderVariants(std::string name, std::string vertex, std::string fragment,
                 std::vector<std::string> switches);

  // The program with the switches of `mask`; nullptr (logged once) when it does not build.
  GlProgram* Get(unsigned mask);

 private:
  std::string name_, vertex_, fragment_;
  std::vector<std::string> switches_;
  std::map<unsigned, std::unique_ptr<GlProgram>> programs_;  // null once a build failed
};

}  // namespace platform
