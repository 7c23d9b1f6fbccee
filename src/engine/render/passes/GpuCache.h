#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"

namespace engine {

/// The driver's copies of meshes and textures: made on first use, and dropped after the original dies.
class GpuCache {
 public:
  const gl::VertexArray& Get(const MeshPtr& mesh);
  const gl::Texture& Get(const TexturePtr& texture);

  /// Call before a frame's first `Get`, since a new mesh may have the address of a dead one.
  void DropDead();

  int MeshCount() const { return static_cast<int>(_meshes.size()); }

 private:
  struct MeshCopy {
    std::weak_ptr<Mesh> original;
    std::optional<unsigned> revision;
    gl::VertexArray array;
    gl::Buffer vertices{gl::Buffer::Kind::Vertices};
    gl::Buffer indices{gl::Buffer::Kind::Indices};
  };
  struct TextureCopy {
    std::weak_ptr<const Texture> original;
    gl::Texture texture;
  };

  std::unordered_map<const Mesh*, MeshCopy> _meshes;
  std::unordered_map<const Texture*, TextureCopy> _textures;
};

}  // namespace engine
