// The unit primitives on the GPU, uploaded once: one vertex array per shape.
#pragma once

#include <array>

#include "app/client/gl_api.h"
#include "engine/render/renderable.h"

namespace client {

class MeshLibrary {
 public:
  MeshLibrary() = default;
  ~MeshLibrary();
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;

  void Init();
  // Binds the shape's vertex array; Draw() then draws it.
  void Bind(engine::PrimitiveType shape) const;
  void Draw(engine::PrimitiveType shape) const;

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
  };
  static constexpr size_t kShapes = 6;
  std::array<Mesh, kShapes> meshes_{};
};

}  // namespace client
