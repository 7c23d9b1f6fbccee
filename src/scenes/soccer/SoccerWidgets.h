#pragma once

#include "art/widgets/Kit.h"
#include "game/soccer/PictureSlot.h"

// What several soccer screens are made from.
namespace pelvaro {

/// Lands a stand-alone scene in landscape, and answers its canvas: the stadium behind a veil.
engine::Canvas& AddMenuStage(engine::Object& root);
/// The same with a title, and a button named "Btn-Back" unless there is no way back.
engine::Canvas& AddMenuPage(engine::Object& root, engine::Caption title, engine::Color color,
                            bool withBack = true);

/// A number behind its picture, on a dark pill. The label is named "playerMoney" or as given.
engine::Label& BalancePill(engine::Parent parent, engine::Sprite icon = "coin",
                           std::string name = "playerMoney");
/// The pill with the coins, in the top right corner.
engine::Label& AddCoinBalance(engine::Parent canvas);
/// A large coloured tile that is one button, with its caption along the bottom and room for a picture above.
engine::Button& TileButton(engine::Parent parent, std::string name, engine::Caption caption,
                           engine::Color color);
/// `direction` is -1 for left and 1 for right.
engine::Button& ArrowButton(engine::Parent parent, std::string name, int direction);

struct FlagBadge {
  engine::Box& frame;
  PictureSlot show;
};
/// A team's disc seen from above, empty until it is given a team.
FlagBadge AddFlagBadge(engine::Parent parent, std::string name, float size, bool withCode = false);

struct TeamBars {
  engine::Box& frame;
  engine::Graphic& power;
  engine::Graphic& time;
  engine::Graphic& aim;
};
TeamBars AddTeamBars(engine::Parent parent, float width);

engine::Sprite FormationPicture(int formation);

}  // namespace pelvaro
