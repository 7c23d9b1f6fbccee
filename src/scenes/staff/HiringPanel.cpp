/*
 * Builds the panel where managers are hired under a free, a rare or an epic contract. Each
 * contract becomes a row with a portrait, a title and a bar of odds for each rank, and the row
 * hands back a place for its button. The free row stacks three buttons in that place, while the
 * other two rows get one gem button each. Bars, labels and portraits are stored in the panel and
 * its contracts for the game code to use later.
 */
#include "art/widgets/Kit.h"
#include "game/staff/panels/FreeContract.h"
#include "game/staff/panels/ManagerSelectionPanel.h"
#include "scenes/services/VideoButton.h"
#include "scenes/staff/Staff.h"

namespace pelvaro {
namespace {

using namespace engine;
using namespace theme;

constexpr float kRowHeight = 390;

void AddOdds(Parent row, ManagerContracts& contract) {
  constexpr float kFirstLine = -128, kLinePitch = 66;
  for (const ManagerRank rank : kManagerRanks) {
    const std::size_t grade = IndexOf(rank);
    Box& line = AddBox(row, "odds")
                    .At(Anchor::TopRight, -306, kFirstLine - kLinePitch * static_cast<float>(grade))
                    .Sized(560, 56);
    // The name ends 326 short of the line's 560, at 234, and the bar starts at 240, so a gap of 6
    // remains between them.
    AddLabel(line, "rank", RankName(rank), Prose(36)).Aligned(Align::Left).Inset(0, 0, 326, 0);
    const BarParts bar = Bar(line, "chance", GradeColor(grade));
    bar.track.Inset(240, 0, 0, 0);
    // Stored by grade, so a rank's bar is found through IndexOf and does not depend on the order
    // of the loop.
    contract.odds[grade] = {bar.fill, bar.text};
    // A rank that this contract cannot give keeps its line but fades, so the rows stay comparable.
    if (contract.PercentFor(rank) == 0) line.opacity = 0.4f;
  }
}

/// Answers the place for the contract's button.
Box& AddContract(Parent body, ManagerSelectionPanel& panel, ManagerContracts& contract,
                 const std::string& name, Caption title, ManagerRank likeliest) {
  const std::size_t grade = IndexOf(likeliest);
  const Color color = GradeColor(grade);
  Plate& row = AddPlate(body, name, Tile(color.Lighter(0.84f))).Wide(kRowHeight);
  row.style.outlineColor = color;
  const bool isWoman = grade % 2 == 1;
  // Entries follow the order of the calls: free is 0, rare 1 and epic 2. Each holds one picture
  // for either trade, and the two differ in sex: an odd grade has a woman for digging and a man
  // for construction, an even grade the reverse.
  panel.portraits.push_back({AddImage(row, "portrait", "").At(Anchor::TopLeft, 168, -128).Sized(212),
                             ManagerPortrait(Trade::Digging, grade, isWoman),
                             ManagerPortrait(Trade::Construction, grade, !isWoman)});
  AddLabel(row, "title", std::move(title), OnColor(52, color))
      .Aligned(Align::Left)
      .At(Anchor::TopRight, -306, -56)
      .Sized(560, 70);
  AddOdds(row, contract);
  return AddBox(row, "action").At(Anchor::BottomLeft, 168, 84).Sized(284, 120);
}

void AddFreeButtons(Box& place, ManagerSelectionPanel& panel) {
  // This sits on the same object as the panel, and the two refer to each other.
  auto& wait = panel.Owner().Add<FreeContract>();
  panel.freeContract = wait;
  wait.panel = panel;
  // A free manager is always paid for with a video: a VIP has no button of its own for it.
  wait.readyObject = VideoButton(place, "adsManagerButton", RewardType::Manager).Inset(0).Owner();

  // Fills the same place as the video button, so it starts hidden. It takes no presses and carries
  // the timer's text.
  Button& waiting = ColorButton(place, "waitingObject", "", kSlate).Inset(0).Hidden();
  waiting.SetInteractable(false);
  wait.waitingObject = waiting.Owner();
  wait.timerText = LabelOf(waiting, "timerText");

  // The first hire of each kind needs no video.
  Button& gift = FreeButton(place, "freeContractHighlight", Localised("Free")).Inset(-2).Hidden();
  gift.sinks = false;
  GuideHand(gift, "freeHint").At(90, -20).floats = true;
  panel.freeContractHighlight = gift.OnClick(panel, &ManagerSelectionPanel::HireFreeManager).Owner();
}

Button& AddGemButton(Box& place, std::string name, ManagerContracts& contract) {
  Button& button = GemButton(place, std::move(name)).Inset(0);
  // The price is not written here. The contract keeps the label, and the caller binds the click,
  // since each gem contract calls its own method.
  contract.gemsAmountText = LabelOf(button, "gemsAmountText");
  return button;
}

}  // namespace

void BuildHiringPanel(const MainScreen& screen, ProjectManagers& staff) {
  Popup card(screen.panels, "managerSelectionPanel", Localised("HireManager"), kOrange, 1020);
  auto& panel = card.Add<ManagerSelectionPanel>();
  staff.managerSelectionPanel = panel;
  card.Close().At(Anchor::TopRight, -44, -26).OnClick(panel, &ManagerSelectionPanel::ClosePanel);

  // The figures must be set before the rows are built, because AddOdds asks PercentFor at once to
  // decide which lines fade. In the free contract 60 and 90 come to 150, so they cannot be read as
  // separate shares of 100.
  panel.freeContracts = {.contractType = ContractType::Free, .commonProbability = 60, .rareProbability = 90};
  panel.rareContracts = {.contractType = ContractType::Rare, .rareProbability = 90, .gemsAmount = 50};
  panel.epicContracts = {
      .contractType = ContractType::Epic, .rareProbability = 15, .epicProbability = 75, .gemsAmount = 120};

  AddFreeButtons(AddContract(card.Body(), panel, panel.freeContracts, "freeContracts",
                             Localised("FreeContract"), ManagerRank::Ordinary),
                 panel);
  Box& rare = AddContract(card.Body(), panel, panel.rareContracts, "rareContracts", Localised("RareContract"),
                          ManagerRank::Rare);
  AddGemButton(rare, "hireRareButton", panel.rareContracts)
      .OnClick(panel, &ManagerSelectionPanel::HireRareManager);
  Box& epic = AddContract(card.Body(), panel, panel.epicContracts, "epicContracts", Localised("EpicContract"),
                          ManagerRank::Epic);
  AddGemButton(epic, "hireEpicButton", panel.epicContracts)
      .OnClick(panel, &ManagerSelectionPanel::HireEpicManager);
}

}  // namespace pelvaro
