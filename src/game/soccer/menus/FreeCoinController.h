#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/soccer/SoccerScreen.h"

namespace pelvaro {

/// The button of a small prize. It shows once in every interval, which starts anew when it is offered.
class FreeCoinController : public SoccerScreen {
 public:
  int prizeAmount = 10;
  /// In hours.
  int prizeTimeInterval = 6;
  engine::Ref<engine::Label> text;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTap(engine::Object& button) override;

 private:
  bool OfferPrize() const;
};

}  // namespace pelvaro
