#pragma once

#include "game/screens/BasePanel.h"

namespace pelvaro {

/// Tells the player that gems are short, and offers the way to the shop. It shows beside the panel stack.
class NotEnoughPanel : public BasePanel {
 public:
  void ClosePanel() override { SetActive(false); }
  void ShopButtonClick();

 private:
  void OnDisable() override;
};

}  // namespace pelvaro
