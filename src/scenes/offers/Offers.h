#pragma once

#include "game/ads/RewardType.h"
#include "scenes/game/MainScreen.h"

namespace pelvaro {

/// The shop, the limited offers, both kinds of VIP and the piggy bank, with their buttons on the main screen.
/// Build it before any panel that has a `VideoOrVipButton`.
void BuildOffers(const MainScreen& screen);

struct VideoOrVip {
  /// Holds both, 400 by 140 until sized otherwise: place, size and hide this.
  engine::Box& place;
  engine::Button& adsButton;
  engine::Button& vipButton;
};

/// A video button, which for a VIP gives way to one that pays the same at once. For the name "LevelUp" they
/// are "adsLevelUpButton" and "vipLevelUpButton".
VideoOrVip VideoOrVipButton(const MainScreen& screen, engine::Parent parent, const std::string& name,
                            RewardType reward, const engine::Caption& caption = engine::Localised("Free"));

}  // namespace pelvaro
