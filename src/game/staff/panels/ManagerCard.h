/*
 * Writes a manager's data into the widgets of a card or slot. `Show` sets what stays fixed, once
 * for each manager, while `ShowProgress` is called again as time passes.
 */
#pragma once

#include <functional>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/staff/Data.h"

namespace pelvaro {

/// What a card of the roster and the slot of the field both show of a manager.
struct ManagerCard {
  void Show(const Data& data) const {
    nameOfManager->SetText(data.NameText());
    rankOfManager->SetText(data.RankText());
    managerTypeText->SetText(data.PowerText());
    durationText->SetText(engine::Localised("ShiftSeconds", engine::FormatFixed(data.duration, 0)));
    // A loaded manager has its pictures only after `RestorePictures`, which therefore runs before
    // the card is filled.
    imageOfManager->sprite = data.managerIcon;
    boostTypeImage->sprite = data.boostTypeIcon;
    paintRank(data.managerRank);
  }

  // A full bar is 1, which a ready manager's card passes.
  void ShowProgress(float fill, engine::Caption text) const {
    readyFillImage->SetFill(fill);
    readyTimeText->SetText(std::move(text));
  }

  engine::Ref<engine::Label> nameOfManager;
  engine::Ref<engine::Label> rankOfManager;
  // Gets the power text, in spite of its name.
  engine::Ref<engine::Label> managerTypeText;
  engine::Ref<engine::Label> durationText;
  engine::Ref<engine::Label> readyTimeText;
  engine::Ref<engine::Image> imageOfManager;
  engine::Ref<engine::Image> boostTypeImage;
  engine::Ref<engine::Graphic> readyFillImage;
  // Must be set before the first `Show`, as calling an empty `std::function` throws.
  std::function<void(ManagerRank)> paintRank;
};

}  // namespace pelvaro
