#pragma once

namespace pelvaro {

/// Turns paid impressions into value events: one when enough ads have been shown, and one when they have
/// earned enough for the player's country tier. Without a host it does nothing.
struct ZiruvaTracker {
  /// `revenue` is in US dollars; anything but a finite amount above 0 counts as 0.
  static void RegisterImpression(double revenue, bool countsAsShown);
};

}  // namespace pelvaro
