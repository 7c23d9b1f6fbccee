/*
 * Builds the shop's front page and the pages for formations, teams and coin packs. Each starts
 * from AddShopPage, which makes the page, puts the controller on its canvas and returns it with
 * the row for the goods. The formation and team pages then add a card for each item that is not
 * free and list it in the ShopController, which can change the card's look through the two
 * callbacks stored on the item. Each builder calls ListenTo only after its row is filled.
 */
#include "game/soccer/FormationManager.h"
#include "game/soccer/TeamsManager.h"
#include "game/soccer/menus/MoneyController.h"
#include "game/soccer/menus/ShopController.h"
#include "game/soccer/menus/ShopItemProperties.h"
#include "game/soccer/menus/ShopManagerF.h"
#include "scenes/soccer/SoccerCatalogue.h"
#include "scenes/soccer/SoccerWidgets.h"

namespace pelvaro {

using namespace engine;
using namespace theme;

namespace {

/// A formation's item index is its own number; a team's is its id after this one.
constexpr int kFirstTeamItem = 100;
// Applied to the sum of a team's power, shot time and aim.
constexpr float kCoinsPerStrengthPoint = 25;
constexpr float kFullBar = 10;

/// Hidden until a tap on an item that costs more than the balance.
Object& AddNotEnoughNote(Canvas& canvas) {
  Plate& note = Sticker(canvas, "notEnoughCoins", Localised("SoccerNotEnoughCoins"), kRed);
  note.At(Anchor::Bottom, 0, 96).Sized(660, 112);
  LabelOf(note).WithIcon("coin").style.size = 46;
  SpringIn(note);
  return note.Owner().SetActive(false);
}

/// A page with a row for the goods, run by a `Controller` that shows the balance.
template <class Controller>
std::pair<Controller&, Layout&> AddShopPage(Object& root, const char* titleKey, Color color) {
  Canvas& canvas = AddMenuPage(root, Localised(titleKey), color);
  auto& controller = canvas.Owner().Add<Controller>();
  controller.playerMoney = AddCoinBalance(canvas);
  Layout& goods = AddRow(canvas, "goods", 26).At(0, -50).Sized(1860, 700);
  // Decided at compile time, so the controllers of the front page and the coin packs get no note
  // and need no such field.
  if constexpr (std::is_same_v<Controller, ShopController>)
    controller.notEnoughCoins = AddNotEnoughNote(canvas);
  return {controller, goods};
}

/// A card that is one button, with a green tag along its bottom.
std::pair<Button&, Plate&> AddOffer(Parent row, std::string name, Vec2 size, Caption price) {
  auto& button = AddPlate(row, std::move(name), Card(44)).Sized(size.x, size.y).Owner().Add<Button>();
  button.greysOut = false;
  Plate& tag = AddPlate(button, "priceTag", Raised(kGreen)).At(Anchor::Bottom, 0, 94).Wide(116, 30);
  AddLabel(tag, "price", std::move(price), OnColor(48, kGreen)).Inset(14, 8, 14, 20);
  return {button, tag};
}

ShopItemProperties& AddItem(Layout& row, ShopController& shop, Vec2 size, int index, int price) {
  // Numbered from the items listed so far, so the name must be made before this one joins the
  // list. The first card is shopItem_1 whatever its item index.
  const auto [button, tag] = AddOffer(row, fmt::format("shopItem_{}", shop.totalItemsForSale.size() + 1),
                                      size, std::to_string(price));
  LabelOf(tag).WithIcon("coin");
  Label& owned = AddLabel(button, "owned", Localised("SoccerOwned"), OnColor(40, kGreen)).WithIcon("check");
  // It takes the same place as the price tag, so only one of the two may show; showAsBought swaps
  // them.
  owned.At(Anchor::Bottom, 0, 96).Wide(100, 18).Hidden();

  auto& item = button.Owner().Add<ShopItemProperties>();
  item.itemIndex = index;
  item.itemPrice = price;
  // The tag is captured through an initialiser that binds to the plate itself, not to the local
  // pair it was unpacked from, so the callback stays valid after this function returns. It lasts
  // as long as the card does.
  item.showAsBought = [&card = button.Owner().Get<Plate>(), &tag = tag, &owned] {
    card.color = kGreen.Lighter(0.6f);
    tag.SetActive(false);
    owned.SetActive(true);
  };
  // Only the tag is greyed. The card keeps its colours, as its button has greysOut switched off.
  item.showAffordable = [&tag = tag](bool affordable) { tag.Frame().greyed = !affordable; };
  shop.totalItemsForSale.emplace_back(item);
  return item;
}

}  // namespace

void BuildSoccerShopScene(Object& root) {
  const auto [shop, row] = AddShopPage<ShopManagerF>(root, "SoccerShop", kOrange);
  row.gap.x = 70;
  Button& formations = TileButton(row, "shopItem_1", Localised("SoccerFormations"), kTeal).Sized(600, 620);
  AddImage(formations, "picture", FormationPicture(1)).At(0, 50).Sized(360).Owner().SetLocalAngles({0, 0, 6});
  Button& teams = TileButton(row, "shopItem_2", Localised("SoccerTeams"), kPurple).Sized(600, 620);
  // The third disc overlaps both others and is added last to lie on top: its centre is about 188
  // from theirs, less than the width of 240. The upper two are 260 apart and do not touch.
  for (const auto& [team, place] : {std::pair{3, Vec2{-130, 120}}, {4, {130, 120}}, {1, {0, -16}}}) {
    const FlagBadge disc = AddFlagBadge(teams, "disc", 240);
    disc.frame.At(place.x, place.y);
    disc.show(team);
  }
  shop.ListenTo(root);
}

void BuildFormationShopScene(Object& root) {
  const auto [shop, row] = AddShopPage<ShopController>(root, "SoccerFormations", kTeal);
  for (int formation = 0; formation < FormationManager::kFormations; ++formation) {
    const FormationInfo info = FormationManager::GetFormationInfo(formation);
    // Skipping leaves gaps between name and index: were 0 and 1 free, formation 2 would be
    // shopItem_1 and still have item index 2.
    if (info.isFree) continue;
    ShopItemProperties& item = AddItem(row, shop, {410, 630}, formation, info.price);
    item.formation = formation;
    AddImage(item, "picture", FormationPicture(formation)).At(0, 114).Sized(330);
    AddLabel(item, "name", FormationManager::GetFormationString(formation), Heading(54))
        .At(0, -104)
        .Wide(80, 24);
  }
  shop.ListenTo(root);
}

void BuildTeamShopScene(Object& root) {
  const auto [shop, row] = AddShopPage<ShopController>(root, "SoccerTeams", kPurple);
  for (int team = 0; team < TeamsManager::kTeams; ++team) {
    const TeamSettings settings = TeamsManager::GetTeamSettings(team);
    if (settings.isFree) continue;
    // Strengths of 7, 6 and 5.5 add up to 18.5, which gives 462.5; the cast drops the fraction, so
    // the price is 462.
    const auto price =
        static_cast<int>((settings.power + settings.shotTime + settings.aim) * kCoinsPerStrengthPoint);
    ShopItemProperties& item = AddItem(row, shop, {346, 630}, kFirstTeamItem + team, price);
    item.team = team;
    const FlagBadge disc = AddFlagBadge(item, "disc", 220, true);
    disc.frame.At(0, 166);
    disc.show(team);
    const TeamBars bars = AddTeamBars(item, 296);
    bars.frame.At(0, -62);
    // The bars take a share from 0 to 1, so a power of 7 fills 0.7 of the bar.
    bars.power.SetFill(settings.power / kFullBar);
    bars.time.SetFill(settings.shotTime / kFullBar);
    bars.aim.SetFill(settings.aim / kFullBar);
  }
  shop.ListenTo(root);
}

void BuildCoinPackScene(Object& root) {
  const auto [shop, row] = AddShopPage<MoneyController>(root, "SoccerCoins", kGreen);
  row.gap.x = 50;
  // Indexed by pack, so there must be at least as many pictures as there are packs in
  // MoneyController::kPacks.
  const Sprite pictures[] = {"coin", "coins", "💰"};
  for (std::size_t pack = 0; pack < MoneyController::kPacks.size(); ++pack) {
    // Where a shop item shows its price, the tag here says that the pack is free. Only the button
    // is needed afterwards, hence the first of the pair.
    Button& card =
        AddOffer(row, fmt::format("coinPack_{}", pack + 1), {480, 630}, Localised("SoccerFree")).first;
    Showcase(card, "pack", pictures[pack], 300).At(0, 120);
    AddLabel(card, "amount", fmt::format("+{}", MoneyController::kPacks[pack]), Outlined(80, kGold))
        .At(0, -92)
        .Wide(110, 24);
  }
  shop.ListenTo(root);
}

}  // namespace pelvaro
