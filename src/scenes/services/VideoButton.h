#pragma once

#include "art/widgets/Theme.h"
#include "game/ads/RewardType.h"

namespace pelvaro {

/// The blue button that plays a rewarded video and then pays `reward`. Its object holds the `RewardButton`,
/// and the `EffectDisable` that makes it shine and pulse once a video is available.
engine::Button& VideoButton(engine::Parent parent, std::string name, RewardType reward,
                            engine::Caption caption = engine::Localised("Free"));

/// Makes a button of any look play a video for `reward`.
engine::Button& PayForVideo(engine::Button& button, RewardType reward);

}  // namespace pelvaro
