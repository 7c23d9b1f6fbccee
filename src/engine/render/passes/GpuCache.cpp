/*
 * Keeps one GL copy for each mesh and texture, keyed by the address of the original, and makes it
 * when it is first asked for. A mesh is uploaded again when its revision changes; a texture is
 * uploaded once. The weak pointers let `DropDead` find entries whose original is gone without
 * keeping it alive.
 */
#include "engine/render/passes/GpuCache.h"

#include <cstddef>
#include <stdexcept>

namespace engine {

const gl::VertexArray& GpuCache::Get(const MeshPtr& mesh) {
  MeshCopy& copy = _meshes[mesh.get()];
  // A new entry has no revision, which equals no number, so its first use always uploads.
  if (copy.revision == mesh->Revision()) return copy.array;

  copy.original = mesh;
  copy.revision = mesh->Revision();
  // In GL the index buffer's binding belongs to the bound vertex array, hence the array comes
  // first.
  copy.array.Bind();
  copy.vertices.Upload(mesh->Vertices());
  copy.indices.Upload(mesh->Indices());
  copy.array.Feed({0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position)});
  copy.array.Feed({1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal)});
  copy.array.Feed({2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv)});
  copy.array.Feed({3, 4, sizeof(MeshVertex), offsetof(MeshVertex, color), gl::Attribute::Type::UnitByte});
  return copy.array;
}

const gl::Texture& GpuCache::Get(const TexturePtr& texture) {
  if (const auto found = _textures.find(texture.get()); found != _textures.end())
    return found->second.texture;

  // Checked before anything is stored, so a texture that fails leaves no entry behind.
  if (std::ssize(texture->pixels) != texture->width * texture->height) {
    throw std::invalid_argument("A texture's pixels do not match its size");
  }
  gl::Texture copy(texture->width, texture->height, gl::Texture::Format::Rgba,
                   {.repeat = texture->repeat, .mipmaps = true});
  copy.Upload(0, 0, texture->width, texture->height, texture->pixels.data());
  return _textures.emplace(texture.get(), TextureCopy{texture, std::move(copy)}).first->second.texture;
}

void GpuCache::DropDead() {
  const auto dead = [](const auto& entry) { return entry.second.original.expired(); };
  std::erase_if(_meshes, dead);
  std::erase_if(_textures, dead);
}

}  // namespace engine
