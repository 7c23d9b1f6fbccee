/*
 * Builds small plants, stones and ground marks as meshes. Each function fills a builder of its own
 * with a few primitives and returns what Build makes of it, so none depends on another or on the
 * order of calls. Only the leafy tree takes its colour from the caller.
 */
#include "art/world/Nature.h"

#include <cmath>

#include "art/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Scatter.h"

namespace pelvaro {

using namespace engine;
using namespace palette;

MeshPtr LeafyTreeMesh(Color leaves) {
  MeshBuilder tree;
  tree.Taper({0, 0, 0}, {0.6f, 2.2f, 0.6f}, {0.35f, 0.35f}, kWood);
  tree.Lump({0, 3.3f, 0}, {2, 1.8f, 2}, leaves, 3, 0, 0.1f);
  tree.Lump({1.1f, 2.4f, -0.7f}, {1.25f, 1.1f, 1.25f}, leaves.Lighter(0.1f), 4, 0, 0.1f);
  return tree.Build();
}

MeshPtr PineTreeMesh() {
  constexpr Color kNeedles = Rgb(0x35A065);
  MeshBuilder tree;
  tree.Box({0, 0.6f, 0}, {0.5f, 1.2f, 0.5f}, kWood, Sides::kWalls);
  // Each tier starts below the tip of the one beneath, so no gap opens between them: tier 0 spans
  // heights 1 to 3.5, tier 1 spans 2.3 to 4.65 and tier 2 spans 3.6 to 5.8.
  for (const float tier : {0.0f, 1.0f, 2.0f}) {
    tree.Lathe({0, 1 + 1.3f * tier, 0}, {{1.9f - 0.45f * tier, 0}, {0, 2.5f - 0.15f * tier}},
               kNeedles.Lighter(0.06f * tier), 7);
  }
  return tree.Build();
}

MeshPtr BushMesh() {
  MeshBuilder bush;
  bush.Lump({0, 0.45f, 0}, {0.95f, 0.8f, 0.95f}, kLeaf, 8, 0, 0.1f);
  bush.Lump({0.85f, 0.3f, -0.3f}, {0.65f, 0.55f, 0.65f}, kLeaf.Lighter(0.12f), 9, 0, 0.1f);
  return bush.Build();
}

MeshPtr BoulderMesh() {
  MeshBuilder rock;
  rock.Lump({0, 0.35f, 0}, {1.15f, 0.9f, 0.9f}, kRock.Lighter(0.3f), 21);
  rock.Lump({1.1f, 0.12f, -0.6f}, {0.5f, 0.4f, 0.5f}, kRock.Lighter(0.15f), 22);
  return rock.Build();
}

MeshPtr FlowersMesh() {
  constexpr Color kPetals[] = {kPaintWhite, kGold, kPaintWhite, kCoral};
  MeshBuilder flowers;
  Scatter chance(2);
  for (const Color petals : kPetals) {
    // Braces evaluate from left to right, so x is drawn before z with any compiler.
    flowers.Disc({chance.Between(-1.1f, 1.1f), 0.2f, chance.Between(-1.1f, 1.1f)}, 0.2f, petals, 5);
  }
  return flowers.Build();
}

MeshPtr GrassTuftMesh() {
  MeshBuilder tuft;
  tuft.Around(3, [&] {
    tuft.Push({0.12f, 0, 0}, {0, 0, -22}).Lathe({0, 0, 0}, {{0.15f, 0}, {0, 0.7f}}, Rgb(0x79C453), 3).Pop();
  });
  return tuft.Build();
}

MeshPtr BlotMesh() {
  constexpr int kCorners = 14;
  Figure outline;
  for (int i = 0; i < kCorners; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kCorners;
    // The waves add at most 0.16 either way, so the radius stays between 0.69 and 1.01 and the
    // outline cannot cross itself; at angle 0 it is 0.91.
    const float radius = 0.85f + 0.1f * std::sin(2 * angle) + 0.06f * std::cos(3 * angle);
    outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return MeshBuilder().Polygon(outline, 0, kWhite).Build();
}

}  // namespace pelvaro
