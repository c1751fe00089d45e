// The unit primitives the scene draws, built once on the CPU: a cube of side 1, a sphere of diameter 1,
// capsules and cylinders 1 across and 2 tall (along y), a 1×1 quad in x–y facing −z and a 10×10
// plane in x–z facing +y. Triangles wind counter-clockwise seen from outside (right-hand rule).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/vector.h"
#include "engine/render/renderable.h"

namespace platform {

struct MeshVertex {
  engine::Vector3 position;
  engine::Vector3 normal;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;  // triangles
};

MeshData BuildPrimitive(engine::PrimitiveType type);

}  // namespace platform
