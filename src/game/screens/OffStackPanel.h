#pragma once

#include "game/screens/BasePanel.h"

namespace pelvaro {

/// A panel that a tap in the world opens directly. It holds ads back as a stacked panel does, and leaves the
/// stack alone.
class OffStackPanel : public BasePanel {
 public:
  void OpenPanel() override;
  void ClosePanel() override;
};

}  // namespace pelvaro
