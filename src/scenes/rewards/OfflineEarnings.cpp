/*
 * Builds the popup that offers the coins earned while away, together with the OfflineBonusManager
 * that fills in the amounts. The player can take the plain sum, pay gems for x3, or use the video
 * or VIP button for x5. The two multiplied choices share one tile builder, which stores the amount
 * label in the manager and returns an empty row for the caller's button.
 */
#include "art/widgets/Kit.h"
#include "game/progression/rewards/OfflineBonusManager.h"
#include "game/screens/BasePanel.h"
#include "game/screens/GamePlayGui.h"
#include "scenes/offers/Offers.h"
#include "scenes/rewards/Rewards.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

/// Says above a button by how much it multiplies, and to what. The button goes into the answer.
Layout& Multiplier(Parent row, const char* times, Color color, Ref<Label>& amount, const char* amountName) {
  // The amount is an output: the new label is stored in the reference the caller passes, and its
  // text stays empty until the manager sets it.
  Plate& tile = AddPlate(row, "multiplier", Tile()).Sized(406, 290);
  Sticker(tile, "times", times, color).At(Anchor::Top, 0, -4).Sized(130, 68);
  LabelOf(tile).style.size = 44;
  amount = AddLabel(tile, amountName, "", Heading(52)).WithIcon("coin").At(0, 56).Wide(80, 20);
  return AddRow(tile, "button", 0).At(0, -56).Wide(140);
}

}  // namespace

void BuildOfflineEarnings(const MainScreen& screen) {
  auto& manager = screen.scene.AddChild("OfflineBonusManager").Add<OfflineBonusManager>();
  screen.gui.offlineBonusManager = manager;
  Popup card(screen.panels, "offlinePanel", Localised("OfflineTitle"), kBlue);
  manager.offlinePanel = card.Add<BasePanel>();
  // Closing and collecting share this handler, so both ways out of the panel have the same effect.
  card.Close().OnClick(manager, &OfflineBonusManager::OnOfflineBackButtonClick);
  Showcase(card.Body(), "showcase", "coins", 300);
  Paragraph(card.Body(), "words", Localised("OfflineText"), 100);
  manager.offlineRewardText = CoinAmount(card.Body(), "offlineRewardText");

  // A tile is 290 high and its sticker reaches 30 above it: half of 68, less the offset of 4. That
  // adds up to the row's 320, and aligning to the bottom keeps this space at the top.
  Layout& choices = AddRow(card.Body(), "choices", 28).Wide(320).Aligned(Anchor::Bottom);
  // The price shown is the manager's own constant, so the label cannot drift from it. The tile is
  // built as an argument, which means the manager's label is set before the button exists.
  GemButton(Multiplier(choices, "x3", kPurple, manager.offlineX3RewardText, "offlineX3RewardText"),
            "offlineX3Button", std::to_string(OfflineBonusManager::gemsRequiredToGetReward))
      .Sized(350, 130)
      .OnClick(manager, &OfflineBonusManager::GetX3RewardWithGems);
  VideoOrVipButton(screen,
                   Multiplier(choices, "x5", kBlue, manager.offlineX5RewardText, "offlineX5RewardText"),
                   "Offline", RewardType::OfflineX5Bonus)
      .place.Sized(350, 130);
  FreeButton(card.Actions(), "offlineCollectButton", Localised("Collect"))
      .OnClick(manager, &OfflineBonusManager::OnOfflineBackButtonClick);
}

}  // namespace pelvaro
