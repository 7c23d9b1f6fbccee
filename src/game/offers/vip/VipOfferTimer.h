#pragma once

#include "game/progression/BaseTimer.h"

namespace pelvaro {

/// Counts down to the end of the VIP club's discount, unless the club is taken first.
class VipOfferTimer : public BaseTimer {
 public:
  std::string GetRemainingTime() override;

 private:
  void CheckOnEnable() override;
  void OnTimeFinished() override;
};

}  // namespace pelvaro
