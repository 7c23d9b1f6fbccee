#pragma once

#include "art/widgets/Theme.h"

namespace pelvaro {

/// Builds a cream card over the dimmed world, with a title ribbon and a close button. It is hidden at first,
/// springs open whenever it is shown, and is as tall as what it holds.
///
///     Popup card(canvas, "levelUpPanel", Localised("LevelUp"));
///     auto& panel = card.Add<LevelUpPanel>();
///     card.Close().OnClick(panel, &LevelUpPanel::ClosePanel);
///     Showcase(card.Body(), "star", "star");
///     panel.levelUpRewardText = CoinAmount(card.Body(), "levelUpRewardText");
///     FreeButton(card.Actions(), "claimButton", Localised("Claim"));
class Popup {
 public:
  Popup(engine::Parent canvas, std::string name, engine::Caption title, engine::Color color = theme::kOrange,
        float width = 940);

  /// Fills the screen, and is what is shown and hidden.
  engine::Object& Root() const { return _root.Owner(); }
  template <class T>
  T& Add() const {
    return Root().Add<T>();
  }

  /// A column whose children keep their own sizes.
  engine::Layout& Body() const { return _body; }
  /// A row of buttons that is added below all that the body holds so far.
  engine::Layout& Actions();
  /// The card itself, for what is placed freely on it or sticks out of it.
  engine::Box& Card() const { return _card; }
  engine::Label& Title() const { return *_title; }
  /// Does nothing until it is bound. Hide it where the player must choose.
  engine::Button& Close() const { return *_close; }

 private:
  engine::Box& _root;
  engine::Layout& _sheet;
  engine::Layout& _body;
  engine::Box& _card;
  engine::Ref<engine::Label> _title;
  engine::Ref<engine::Button> _close;
  engine::Ref<engine::Layout> _actions;
};

/// Dims the whole screen and takes all presses from what lies beneath.
engine::Plate& Dimmer(engine::Parent parent);

}  // namespace pelvaro
