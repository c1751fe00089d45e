// Graphic: what Image and Text share. A shown, enabled graphic with raycastTarget set catches pointers
// over its rectangle; the pointer then goes to the nearest object up its chain that handles pointers.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/color.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
};

}  // namespace engine
