#pragma once

#include <string>

namespace pelvaro {

/// Whether this player has to be asked for consent, and the stored answer.
struct GDPRManager {
  enum class State { Agreed, Needed, OutsideRegion };

  static bool IsGdprRegion(const std::string& region);
  static State CurrentState();
  static void GrantConsent();
};

}  // namespace pelvaro
