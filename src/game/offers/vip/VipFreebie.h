#pragma once

#include "engine/ui/controls/Button.h"
#include "game/progression/BaseTimer.h"

namespace pelvaro {

/// Lets a member of the VIP club have one item of the shop for nothing, once in 24 hours.
class VipFreebie : public BaseTimer {
 public:
  engine::Ref<engine::Object> gemButton;
  engine::Ref<engine::Button> freeButton;

 private:
  virtual void Grant() const = 0;

  void OnCreate() override;
  void OnEnable() override;
  void CheckOnEnable() override;
  void OnTimeFinished() override { CheckOnEnable(); }
  void Claim();
};

class FreeInstantCashTimer : public VipFreebie {
  void Grant() const override;
};

class FreeVipGemsTimer : public VipFreebie {
 public:
  static constexpr int kGems = 15;

 private:
  void Grant() const override;
};

class FreeX3BoosterTimer : public VipFreebie {
 public:
  static constexpr int kSlot = 3;

 private:
  void Grant() const override;
};

class FreeX5BoosterTimer : public VipFreebie {
 public:
  static constexpr int kSlot = 5;

 private:
  void Grant() const override;
};

}  // namespace pelvaro
