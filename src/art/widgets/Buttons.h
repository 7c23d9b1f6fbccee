#pragma once

#include "art/widgets/Theme.h"

namespace pelvaro {

// Buttons with a caption are 400 by 140 until sized otherwise, and turn grey while not interactable.

engine::Button& ColorButton(engine::Parent parent, std::string name, engine::Caption caption,
                            engine::Color color);
/// Green.
engine::Button& FreeButton(engine::Parent parent, std::string name, engine::Caption caption);
/// Green, with a coin.
engine::Button& CoinButton(engine::Parent parent, std::string name, engine::Caption price = {});
/// Blue, with a play mark. It is only the look of a button that costs a video.
engine::Button& PlayMarkButton(engine::Parent parent, std::string name, engine::Caption caption);
/// Purple, with a gem.
engine::Button& GemButton(engine::Parent parent, std::string name, engine::Caption price = {});
/// Gold, with a crown.
engine::Button& VipButton(engine::Parent parent, std::string name, engine::Caption caption);
/// Underlined words with no plate, for "No thanks" and for links.
engine::Button& LinkButton(engine::Parent parent, std::string name, engine::Caption caption,
                           engine::Color color = theme::kSoftBrown);

/// The first label of a widget, renamed after the field that is to hold it when a name is given.
engine::Label& LabelOf(engine::Parent widget, std::string name = "");

/// A disc with a picture, named "icon".
engine::Button& RoundButton(engine::Parent parent, std::string name, engine::Sprite icon,
                            engine::Color color);
engine::Button& CloseButton(engine::Parent parent, std::string name = "closeButton");
/// For the sides of the main screen: a large picture on a disc, with a word or a timer below it.
inline constexpr engine::Vec2 kSideButtonSize{160, 164};
engine::Button& SideButton(engine::Parent parent, std::string name, engine::Sprite icon,
                           engine::Caption caption, engine::Color color);

}  // namespace pelvaro
