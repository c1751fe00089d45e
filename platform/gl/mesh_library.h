// The unit primitives on the GPU, uploaded once: one vertex array per shape, drawn as many instances
// at once, each instance's attributes read from a buffer the caller fills.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/render/renderable.h"
#include "platform/gl/gl_api.h"

namespace platform {

class MeshLibrary {
 public:
  MeshLibrary() = default;
  ~MeshLibrary();
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;

  void Init();
  // One per-instance attribute: `columns` locations (4 for a mat4, 1 for a vector) of `rows` floats.
  struct InstanceAttribute {
    int columns, rows;
  };
  // Per-instance attributes from location `firstLocation` on, packed in this order in records of
  // `stride` bytes.
  struct InstanceLayout {
    GLuint firstLocation = 0;
    std::span<const InstanceAttribute> attributes;
    GLsizei stride = 0;
  };
  // Binds the shape's vertex array with its instances read from `buffer` at `byteOffset`; a draw
  // then takes instance records from there.
  void Bind(engine::PrimitiveType shape, GLuint buffer, size_t byteOffset,
            const InstanceLayout& layout) const;
  void DrawInstances(engine::PrimitiveType shape, GLsizei count) const;

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
  };
  static constexpr size_t kShapes = 6;
  std::array<Mesh, kShapes> meshes_{};
};

}  // namespace platform
