#pragma once

namespace pelvaro {

/// "LegacyAdsScene": a first scene that holds the legacy ad layer, and goes on into the game with it.
void RegisterLegacyAdsScene();

}  // namespace pelvaro
