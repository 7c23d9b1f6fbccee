/*
 * Draws hints independently of each other, so the second may repeat the first.
 */
#include "game/core/HintManager.h"

#include "engine/scene/Random.h"

namespace pelvaro {
namespace {

constexpr float kSecondHintSeconds = 5;

}  // namespace

void HintManager::PlayHint() {
  // An empty list leaves _isLoad unset, so a later call can still show a hint.
  if (HintTextList.empty() || _isLoad) return;
  DelayText();
  After(kSecondHintSeconds, [this] { DelayText(); });
  _isLoad = true;
}

void HintManager::DelayText() { showText->SetText(engine::Random().Pick(HintTextList)); }

}  // namespace pelvaro
