#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace pelvaro {

/// The badge of the manager that a kind has on the field.
class ManagerCanvas : public engine::Component {
 public:
  void ShowPanel(engine::Sprite buffIcon) const {
    panel->SetActive(true);
    powerImage->sprite = std::move(buffIcon);
  }
  void HidePanel() const { panel->SetActive(false); }
  void UpdateText(std::string text) const { timerText->SetText(std::move(text)); }

  engine::Ref<engine::Object> panel;
  engine::Ref<engine::Label> timerText;
  engine::Ref<engine::Image> powerImage;
};

}  // namespace pelvaro
