#pragma once

#include "game/screens/BasePanel.h"

namespace pelvaro {

/// A panel that serves one kind of manager at a time.
class StaffPanel : public BasePanel {
 public:
  void ClosePanel() override;

  bool isDigManager = false;
};

}  // namespace pelvaro
