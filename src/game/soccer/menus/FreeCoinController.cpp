#include "game/soccer/menus/FreeCoinController.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/soccer/SoccerKeys.h"

namespace pelvaro {

using namespace engine;
using namespace soccer_keys;

namespace {

constexpr double kWaitSeconds = 1;
/// Prize times are counted from this long after the start of 1970.
constexpr std::chrono::hours kBaseTime{8};

}  // namespace

void FreeCoinController::OnCreate() {
  text->SetText(Localised("SoccerFreeCoins", prizeAmount, prizeTimeInterval));
  if (!OfferPrize()) SetActive(false);
}

void FreeCoinController::OnStart() { AllowTapsAfter(kWaitSeconds); }

void FreeCoinController::OnTap(Object& button) {
  PlayerMoney.Add(prizeAmount);
  Store::Current().Flush();
  Leave(button, kWaitSeconds, [] { Scenes::Load(Scenes::CurrentIndex()); });
}

bool FreeCoinController::OfferPrize() const {
  // The stored count has 32 bits; a difference of two unsigned ones stays right when it runs over.
  const auto sinceBase =
      std::chrono::floor<std::chrono::seconds>(Time::Wall().time_since_epoch() - kBaseTime);
  const auto now = static_cast<std::uint32_t>(sinceBase.count());
  const std::chrono::seconds waited{
      static_cast<std::int32_t>(now - static_cast<std::uint32_t>(LastPlayTime.Get()))};
  Log::Info("Global System Time is: {}", now);
  if (!LastPlayTime.Exists()) {
    Log::Info("Initial Timestamp saved...");
  } else if (waited >= std::chrono::hours(prizeTimeInterval)) {
    Log::Info("Wow, welcome back. You won something!");
  } else {
    Log::Info("No prize available. come back later!");
    return false;
  }
  LastPlayTime.Set(static_cast<int>(now));
  return true;
}

}  // namespace pelvaro
