/*
 * Stores triangles and grows their bounds along with them. Changes through Append and Clear raise
 * the revision.
 */
#include "engine/render/Mesh.h"

#include <utility>

namespace engine {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
  for (const MeshVertex& vertex : _vertices) _bounds.Include(vertex.position);
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint) {
  const glm::mat3 turn(matrix);
  const bool mirrored = glm::determinant(turn) < 0;
  // The inverse transpose keeps normals at right angles to faces under uneven scale. It needs a
  // matrix that does not flatten the mesh.
  const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn));
  const auto first = static_cast<std::uint32_t>(_vertices.size());

  // Counted before growing, so that a mesh can take a copy of itself.
  for (std::size_t i = 0, count = other._vertices.size(); i < count; ++i) {
    MeshVertex vertex = other._vertices[i];
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(normalTurn * vertex.normal);
    vertex.color = Rgba8::From(vertex.color.ToColor() * tint);
    _bounds.Include(vertex.position);
    _vertices.push_back(vertex);
  }
  // Mirroring turns a triangle's direction round, so the last two indices swap: 0, 1, 2 becomes 0,
  // 2, 1 and the front stays outside.
  for (std::size_t i = 0, count = other._indices.size(); i < count; i += 3) {
    _indices.push_back(first + other._indices[i]);
    _indices.push_back(first + other._indices[i + (mirrored ? 2 : 1)]);
    _indices.push_back(first + other._indices[i + (mirrored ? 1 : 2)]);
  }
  ++_revision;
}

void Mesh::Clear() {
  _vertices.clear();
  _indices.clear();
  _bounds = {};
  ++_revision;
}

}  // namespace engine
