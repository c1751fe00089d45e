/*
 * Uploads one static mesh for each primitive shape and draws it instanced. Init fills the buffers
 * and records position and normal in the shape's vertex array; Bind then adds the caller's
 * instance attributes to that array, and DrawInstances issues the draw. Init comes first, and each
 * draw relies on the Bind before it.
 */
#include "platform/gl/mesh_library.h"

#include <cstddef>

#include "platform/gl/primitive_mesh.h"

namespace platform {

MeshLibrary::~MeshLibrary() {
  for (Mesh& m : meshes_) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
  }
}

void MeshLibrary::Init() {
  for (size_t i = 0; i < kShapes; ++i) {
    // The index doubles as the enum value, so the shapes must be numbered 0 to 5; Bind and
    // DrawInstances index the same way.
    const MeshData data = BuildPrimitive(static_cast<engine::PrimitiveType>(i));
    Mesh& m = meshes_[i];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    // Bound before the buffers because the vertex array records the index buffer and the attribute
    // pointers set below.
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    m.indexCount = static_cast<GLsizei>(data.indices.size());
  }
  // Unbound so that a later index buffer binding does not replace the one stored in the last
  // shape.
  glBindVertexArray(0);
}

void MeshLibrary::Bind(engine::PrimitiveType shape, GLuint buffer, size_t byteOffset,
                       const InstanceLayout& layout) const {
  glBindVertexArray(meshes_[static_cast<size_t>(shape)].vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // OpenGL ES 3.0 has no base instance: the attributes point at the first record instead.
  GLuint location = layout.firstLocation;
  // A mat4 {4, 4} followed by a vector {1, 4} from location 2 takes locations 2 to 5 at offsets 0,
  // 16, 32 and 48, then location 6 at 64. Locations 0 and 1 hold the mesh's own position and
  // normal.
  size_t offset = byteOffset;
  for (const InstanceAttribute& a : layout.attributes)
    for (int c = 0; c < a.columns; ++c, ++location) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, a.rows, GL_FLOAT, GL_FALSE, layout.stride,
                            reinterpret_cast<const void*>(offset));
      // Divisor 1 moves the attribute on once per instance instead of once per vertex.
      glVertexAttribDivisor(location, 1);
      offset += static_cast<size_t>(a.rows) * sizeof(float);
    }
}

// Draws from whichever vertex array is bound, so Bind must have been called with the same shape;
// only the index count comes from `shape`.
void MeshLibrary::DrawInstances(engine::PrimitiveType shape, GLsizei count) const {
  glDrawElementsInstanced(GL_TRIANGLES, meshes_[static_cast<size_t>(shape)].indexCount, GL_UNSIGNED_SHORT,
                          nullptr, count);
}

}  // namespace platform
