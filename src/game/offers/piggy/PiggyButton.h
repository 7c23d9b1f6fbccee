#pragma once

#include "engine/ui/graphics/Label.h"

namespace pelvaro {

/// Keeps a label at the bank's gems and cap.
class PiggyButton : public engine::Component {
 public:
  engine::Ref<engine::Label> gemsText;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void ShowGems(int gems, int cap);
};

/// The same, with the bank's level beside it.
class PiggyBankButtonUi : public PiggyButton {
 public:
  engine::Ref<engine::Label> piggyBankLevelText;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowLevel();
};

}  // namespace pelvaro
