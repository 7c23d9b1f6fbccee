/*
 * Turns buttons into ones that pay for a watched video: one function builds the complete button
 * with its effects, and the other adds just the reward to a button that already exists.
 */
#include "scenes/services/VideoButton.h"

#include "art/widgets/Buttons.h"
#include "game/ads/EffectDisable.h"
#include "game/ads/RewardButton.h"

namespace pelvaro {

using namespace engine;

Button& VideoButton(Parent parent, std::string name, RewardType reward, Caption caption) {
  Button& button = PlayMarkButton(parent, std::move(name), std::move(caption));
  button.Owner().Add<Shine>();
  button.Owner().Add<EffectDisable>().button = button;
  return PayForVideo(button, reward);
}

Button& PayForVideo(Button& button, RewardType reward) {
  auto& rewardButton = button.Owner().Add<RewardButton>();
  rewardButton.myRewardType = reward;
  rewardButton.myButton = button;
  // The `RewardButton` is the receiver of the press, so the handler can later be removed by naming
  // that component, as the legacy ad scene does.
  return button.OnClick(rewardButton, &RewardButton::WatchRewardedVideo);
}

}  // namespace pelvaro
