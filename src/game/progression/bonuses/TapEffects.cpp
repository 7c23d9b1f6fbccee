/*
 * Replaces the flat tap boost by rising steps when the tunable is 1, marks the tap in GameManager
 * and sends an analytics event every hundred taps.
 */
#include "game/progression/bonuses/TapEffects.h"

#include "game/analytics/AnalyticEvents.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"

namespace pelvaro {
namespace {

constexpr float kGradualFactors[] = {1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f};
constexpr float kGradualSeconds = 0.75f;
constexpr float kFlatSeconds = 0.55f;
constexpr int kTapsPerReport = 100;

}  // namespace

void TapEffects::OnCreate() {
  boostTime = Preferences::Instance().is_tap_gradual == 1 ? kGradualSeconds : kFlatSeconds;
}

void TapEffects::OnGroundTapped() {
  // Values other than 0 and 1 leave the factor alone, yet the tap is still counted.
  const int gradual = Preferences::Instance().is_tap_gradual;
  if (gradual == 1) SetBooster();
  if (gradual == 0) TapEffect::OnGroundTapped();
  GameManager::Instance()->isTap = true;
  if (++_tapsSinceReport == kTapsPerReport) {
    _tapsSinceReport = 0;
    AnalyticEvents::Log_TapPlay_getEvent();
  }
}

void TapEffects::SetBooster() {
  GameManager::Instance()->SetBooster(kGradualFactors[_tapIndex]);
  // Six taps in a run climb from 1.2 to 2.2, and further ones stay at 2.2 until SetBoost returns
  // to the first step.
  if (_tapIndex + 1 < std::ssize(kGradualFactors)) ++_tapIndex;
}

void TapEffects::SetBoost() {
  TapEffect::SetBoost();
  _tapIndex = 0;
}

}  // namespace pelvaro
