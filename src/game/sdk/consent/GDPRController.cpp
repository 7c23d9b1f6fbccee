/*
 * Switches between two layouts by canvas width: 1124 shows the narrow one, 1125 the wide one.
 */
#include "game/sdk/consent/GDPRController.h"

#include "engine/ui/layout/Canvas.h"

namespace pelvaro {

void GDPRController::OnFrame() {
  constexpr float kWideFrom = 1125;
  const bool isNarrow = canvas->Size().x < kWideFrom;
  narrowLayout->SetActive(isNarrow);
  wideLayout->SetActive(!isNarrow);
}

}  // namespace pelvaro
