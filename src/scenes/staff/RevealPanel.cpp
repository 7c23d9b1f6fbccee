/*
 * Builds the card that presents a newly hired manager: portrait, name, rank, boost, and buttons to
 * roll again or accept. The texts start empty and the parts below the portrait hidden;
 * NewHirePanel holds a reference to each and can fill and show them one after another.
 */
#include "art/widgets/Kit.h"
#include "art/widgets/ShopCards.h"
#include "game/staff/panels/NewHirePanel.h"
#include "scenes/offers/Offers.h"
#include "scenes/staff/Staff.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

void BuildRevealPanel(const MainScreen& screen, ProjectManagers& staff) {
  Popup card(screen.panels, "managerNewHirePanel", Localised("NewManager"), kPurple);
  auto& panel = card.Add<NewHirePanel>();
  staff.managerNewHirePanel = panel;
  // The card's usual close button is put away, and OK gets the handler instead.
  card.Close().Hidden();

  Box& showcase = Showcase(card.Body(), "showcase", "", 480);
  Sparkles(showcase, "sparkles", {700, 420});
  // The showcase is made with no picture, and its image is looked up by the child's name, so that
  // name must stay "picture".
  panel.portrait = showcase.Owner().Find("picture")->Get<Image>();
  for (const ManagerRank rank : kManagerRanks) {
    const std::size_t grade = IndexOf(rank);
    // Pushed in the order of kManagerRanks, so an index is a grade only while that order agrees
    // with IndexOf. Odd grades show a woman for digging, even grades a woman for construction, as
    // on the hiring panel.
    panel.diggingPortraits.push_back(ManagerPortrait(Trade::Digging, grade, grade % 2 == 1));
    panel.constructionPortraits.push_back(ManagerPortrait(Trade::Construction, grade, grade % 2 == 0));
  }

  // Each part has its place from the start, so that the card keeps its size while they pop in.
  Box& result = AddBox(card.Body(), "result").Wide(500);
  panel.title = AddLabel(result, "managerName", "", Heading(76)).At(Anchor::Top, 0, -44).Wide(96).Hidden();
  Plate& rank =
      AddPlate(result, "managerRank", Raised(kGreen, 26)).At(Anchor::Top, 0, -146).Sized(420, 88).Hidden();
  // The label shares the plate's own object, so hiding the plate hides its words too.
  panel.managerRank = rank.Owner().Add<Label>("", OnColor(48, kGreen));
  panel.managerRank->margin = {16, 10};
  panel.paintRank = RankPainter(rank);
  panel.boostValue = Amount(result, "boostValue", "").At(Anchor::Top, 0, -268).Wide(116).Hidden();
  panel.boostValue->style.size = 56;

  panel.reRollButton = VideoOrVipButton(screen, result, "ReRoll", RewardType::ReRoll, Localised("ReRoll"))
                           .place.At(Anchor::Bottom, -216, 70)
                           .Hidden()
                           .Owner();
  Button& ok = FreeButton(result, "oKButton", Localised("Ok")).At(Anchor::Bottom, 216, 70).Hidden();
  panel.oKButton = ok.OnClick(panel, &NewHirePanel::OnclickOkButton).Owner();
  // The hand hangs on the OK button but is hidden by itself, so showing the button does not bring
  // it up.
  panel.tutorialPanel = GuideHand(ok, "tutorialPanel").At(90, -20).Hidden().Owner();
}

}  // namespace pelvaro
