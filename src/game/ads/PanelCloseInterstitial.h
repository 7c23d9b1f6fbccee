#pragma once

namespace pelvaro {

struct PanelCloseInterstitial {
  /// Asks for an interstitial in the next frame, where the tuning wants one after a panel has closed. Does
  /// nothing while no scene holds the ad policy.
  static void TryShow();
};

}  // namespace pelvaro
