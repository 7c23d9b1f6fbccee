/*
 * Ties each of three gem purchases to its widgets, its price and its stored flag, and sends the
 * public unlock calls through one private Unlock.
 */
#pragma once

#include "engine/storage/Stored.h"
#include "engine/ui/graphics/Label.h"

namespace pelvaro {

class BasePanel;

/// A simpler panel than the live one, which sells three of its features for gems alone.
class OrnamentManager : public engine::Component {
 public:
  // The strings are storage keys: with a changed one, a feature already bought would read as 0 and
  // be offered again.
  static constexpr engine::StoredInt IsCrowdsUnlock{"IsCrowdsUnlock", 0};
  static constexpr engine::StoredInt IsTrafficUnlock{"IsTrafficUnlock", 0};
  static constexpr engine::StoredInt IsWeatherUnlock{"IsWeatherUnlock", 0};

  struct Ornament {
    engine::Ref<engine::Object> beforeButton;
    engine::Ref<engine::Object> afterButton;
    engine::Ref<engine::Label> gemsText;
    // Stays zero until OnStart copies the price from the preferences, which it does only when
    // is_ornaments is 1.
    int gemsRequire = 0;
  };

  void ShowOrnamentPanel();
  void HideOrnamentPanel();
  void UnlockCrowds() { Unlock(crowd, IsCrowdsUnlock); }
  void UnlockTraffic() { Unlock(traffic, IsTrafficUnlock); }
  void UnlockWeather() { Unlock(weather, IsWeatherUnlock); }

  engine::Ref<BasePanel> ornamentPanel;
  engine::Ref<engine::Object> ornamentButton;
  Ornament crowd;
  Ornament traffic;
  Ornament weather;

 private:
  void OnStart() override;
  void Unlock(const Ornament& ornament, const engine::StoredInt& flag);
};

}  // namespace pelvaro
