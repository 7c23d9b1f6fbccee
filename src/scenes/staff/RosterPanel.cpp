/*
 * Builds the panel that lists a trade's managers: the one on duty in a slot at the top, the
 * waiting ones in a scrolling list, and a button to hire more. The slot and the list cards share
 * one face, made by FillCard, and differ in their button and in the component that drives them.
 * The list starts empty: BuildRosterCard is a separate recipe that fills one object with one card.
 * Both trades use the same code and the same panel class, told apart by a flag.
 */
#include "art/widgets/Kit.h"
#include "game/staff/ManagerTutorial.h"
#include "game/staff/panels/AssignedManager.h"
#include "game/staff/panels/AvailableManager.h"
#include "game/staff/panels/HiredDigManagerPanel.h"
#include "scenes/staff/Staff.h"

namespace pelvaro {
namespace {

using namespace engine;
using namespace theme;

constexpr float kCardHeight = 250;
constexpr float kListHeight = 660;

/// Leaves room for a button at the bottom right.
ManagerCard FillCard(Parent tile, Color barColor) {
  // Margins for the text from the left and the right edge. The portrait is 200 wide around 120 and
  // so ends at 220, short of 236. The button is 240 wide around 140 from the right and so reaches
  // 260 inwards, short of 270.
  constexpr float kTextFrom = 236, kTextTo = 270;
  ManagerCard card;
  card.imageOfManager = AddImage(tile, "imageOfManager", "").At(Anchor::Left, 120, 4).Sized(200);
  card.nameOfManager = AddLabel(tile, "nameOfManager", "", Heading(48))
                           .Aligned(Align::Left)
                           .Inset(kTextFrom, 18, kTextTo, 170);
  Plate& rank = Sticker(tile, "rank", "").At(Anchor::TopRight, -140, -50).Sized(240, 56);
  card.rankOfManager = LabelOf(rank, "rankOfManager");
  // The painter keeps a reference to this sticker, so the card's painter must not be called once
  // the tile is gone.
  card.paintRank = RankPainter(rank);

  card.boostTypeImage = AddImage(tile, "boostTypeImage", "").At(Anchor::Left, kTextFrom + 32, 6).Sized(66);
  card.managerTypeText = AddLabel(tile, "managerTypeText", "", Prose(36))
                             .Aligned(Align::Left)
                             .Inset(kTextFrom + 76, 80, kTextTo, 92);
  card.durationText = AddLabel(tile, "durationText", "", Heading(32, kSoftBrown))
                          .WithIcon("clock")
                          .At(Anchor::TopRight, -140, -100)
                          .Sized(240, 40);

  const BarParts bar = Bar(tile, "readyFillImage", barColor);
  // Of the card's height of 250, the margins of 164 above and 30 below leave 56 for the bar.
  bar.track.Inset(kTextFrom, 164, kTextTo + 4, 30);
  // Bar takes one name, which goes to the bar, so its text is renamed separately.
  bar.text.Owner().SetName("readyTimeText");
  card.readyFillImage = bar.fill;
  card.readyTimeText = bar.text;
  // The card is a set of references to widgets that belong to the tile. Copying it into a
  // component does not copy the widgets.
  return card;
}

Button& AddCardButton(Parent tile, std::string name, Caption caption, Color color) {
  Button& button = ColorButton(tile, std::move(name), std::move(caption), color);
  // Smaller lettering, so that the caption fits a button of 240.
  LabelOf(button).style.size = 42;
  return button.At(Anchor::BottomRight, -140, 72).Sized(240, kTouchSize);
}

Label& AddHeading(Parent body, std::string name, Caption words) {
  return AddLabel(body, std::move(name), std::move(words), Heading(40, kSoftBrown))
      .Aligned(Align::Left)
      .Wide(44, 14);
}

Object& AddNote(Parent well, std::string name, Sprite picture, Caption words) {
  Box& note = AddBox(well, std::move(name));
  AddImage(note, "picture", std::move(picture)).At(Anchor::Left, 140, 0).Sized(150);
  AddLabel(note, "words", std::move(words), Prose(40, kSoftBrown))
      .Aligned(Align::Left)
      .Inset(250, 24, 40, 24);
  // Answers the whole note as one object, so that picture and words can be shown or hidden
  // together.
  return note.Owner();
}

AssignedManager& BuildSlot(Parent body, Trade trade) {
  Plate& well = AddPlate(body, "slot", Well()).Wide(kCardHeight);
  // The note stays in the well for good. The tile of the manager on duty is added after it and
  // starts hidden, so an empty slot shows the note.
  AddNote(well, "vacancy", trade == Trade::Digging ? "bulldozer" : "truck", Localised("NobodyOnDuty"));
  Plate& tile = AddPlate(well, "assignedManager", Tile(TradeColor(trade).Lighter(0.8f))).Hidden();
  tile.style.outlineColor = TradeColor(trade);
  // The component sits on the hidden tile itself, not on the well, so the tile's owner is what has
  // to be switched on when somebody takes the duty.
  auto& slot = tile.Owner().Add<AssignedManager>();
  slot.card = FillCard(tile, TradeColor(trade));
  AddCardButton(tile, "unAssignButton", Localised("TakeOff"), kRed)
      .OnClick(slot, &AssignedManager::UnAssignedManager);
  return slot;
}

}  // namespace

void BuildRosterCard(Object& object) {
  object.Add<Box>().Wide(kCardHeight);
  Plate& tile = AddPlate(object, "tile", Tile());
  // The component goes on the object that was passed in, with the tile as its child, so whoever
  // creates a card can get at AvailableManager directly.
  auto& manager = object.Add<AvailableManager>();
  manager.card = FillCard(tile, kGreen);
  manager.assignButton = AddCardButton(tile, "assignButton", Localised("Assign"), kGreen)
                             .OnClick(manager, &AvailableManager::AssignPressed);
  manager.tutorialObject = GuideHand(*manager.assignButton, "assignHint").At(-30, -24).Hidden().Owner();
}

void BuildRosterPanel(const MainScreen& screen, ProjectManagers& staff, Trade trade) {
  const bool isDigging = trade == Trade::Digging;
  Popup card(screen.panels, isDigging ? "hiredDigManagerPanel" : "hiredConsManagerPanel",
             Localised(isDigging ? "DiggingManagers" : "ConstructionManagers"), TradeColor(trade), 1020);
  auto& panel = card.Add<HiredDigManagerPanel>();
  staff.KindOf(isDigging).hiredPanel = panel;
  // Despite its name the panel class serves construction too, and this flag tells it which trade
  // it has.
  panel.isDigManager = isDigging;
  card.Close().At(Anchor::TopRight, -44, -26).OnClick(panel, &HiredDigManagerPanel::ClosePanel);

  Label& status = AddHeading(card.Body(), "onDuty", Localised("OnDuty"));
  panel.assignedManager = BuildSlot(card.Body(), trade);
  // The heading is made before the slot to stand above it, and is handed over once the slot
  // exists.
  panel.assignedManager->status = status;
  AddHeading(card.Body(), "team", Localised("YourTeam"));
  Plate& well = AddPlate(card.Body(), "roster", Well()).Wide(kListHeight);
  panel.emptyNote = AddNote(well, "emptyNote", "staff/hard_hat", Localised("NobodyWaiting"));
  // Cards belong in this inner object. The empty note is beside the list and not in it, so it is
  // not among the cards when they are counted or cleared.
  panel.content = AddScrollView(well, "list", 14).Inset(0).Content().Owner();

  Button& hire = FreeButton(card.Actions(), "hireManagerButton", Localised("HireManager")).Sized(640, 140);
  LabelOf(hire).WithIcon("staff/hard_hat");
  hire.OnClick(panel, &HiredDigManagerPanel::HireManagerButtonClick);
  // Writes into the trade's lesson, so the tutorial must have been set on `staff` before this
  // runs.
  staff.managerTutorial->LessonOf(isDigging).hireHint =
      GuideHand(hire, "hireHint").At(230, -20).Hidden().Owner();
}

}  // namespace pelvaro
