/*
 * Builds the popups and notices of the ad and SDK layer and hands them to the components that show
 * them. The ad-break screens share one canvas under the ad manager's object, and the manager
 * receives the warning and the offer as fields while the no-video notice listens to its event. The
 * no-internet panel and the privacy dialog are templates: each builder puts its component on the
 * root object and fills in the fields of that component. Canvas orders decide which of these
 * screens covers another.
 */
#include "scenes/services/SdkScreens.h"

#include "art/widgets/Kit.h"
#include "game/ads/AdBreakCross.h"
#include "game/ads/BannerHandler.h"
#include "game/ads/VeskoAdsManager.h"
#include "game/screens/effects/DisableObject.h"
#include "game/sdk/InternetChecker.h"
#include "game/sdk/PrivacyPolicy.h"

namespace pelvaro {

using namespace engine;

using namespace theme;

namespace {

// The ad break lies under the loading screen, and the no-internet panel over it.
constexpr int kAdBreakOrder = 50;
// Over the ad break at 50 and under the no-internet panel at 200.
constexpr int kPrivacyOrder = 60;
constexpr int kNoInternetOrder = 200;

// How long the no-video notice stays up, in seconds.
constexpr float kNoticeSeconds = 2.5f;

// Starts hidden, with its seconds text empty. The card takes the presses that land on it, so they
// do not reach what lies beneath. The returned object becomes `warning.timerObject`.
Object& BuildWarning(Canvas& canvas) {
  Plate& card = AddPlate(canvas, "timerObject", Card(48)).At(Anchor::Top, 0, -440).Sized(640, 210).Hidden();
  card.Frame().blocksPointer = true;
  SpringIn(card);
  Wiggle(AddImage(card, "icon", "television").At(Anchor::Left, 108, 10).Sized(156), 1);
  AddLabel(card, "secondsText", "", Heading(54)).At(74, 42).Sized(390, 84);
  SliderBar(card, "timerSlider", kOrange, false).At(84, -38).Sized(410, 60);
  CloseButton(card, "Cross").At(Anchor::TopRight, -8, -8);
  return card.Owner();
}

/// Answers a tap on a video button that finds no video. It takes no presses, and goes by itself.
Object& BuildNoVideoNotice(Canvas& canvas) {
  Plate& card = AddPlate(canvas, "noVideoNotice", Card(48)).At(Anchor::Top, 0, -124).Sized(720, 170).Hidden();
  SpringIn(card);
  // The time to live sits on the notice itself, so whoever shows it has nothing to clean up.
  card.Owner().Add<DisableObject>().deactiveTime = kNoticeSeconds;
  AddImage(card, "icon", "television").At(Anchor::Left, 96, 8).Sized(124);
  AddLabel(card, "text", Localised("NoVideoYet"), Prose(38)).Inset(180, 16, 32, 28).Aligned(Align::Left);
  return card.Owner();
}

Object& BuildRemoveAdsOffer(Canvas& canvas) {
  Popup card(canvas, "RemoveAdsPanel", Localised("AdBreakOfferTitle"), kRed, 900);
  // The cross goes through `AdBreakCross` rather than just hiding the card, so closing the offer
  // has one place for its follow-up.
  card.Close().OnClick(card.Add<AdBreakCross>(), &AdBreakCross::CloseRemoveAdsPanel);
  card.Add<BannerHandler>();
  Showcase(card.Body(), "noAds", "no_ads", 360);
  Plate& list = AddPlate(card.Body(), "benefits", Well()).Sized(720, 290);
  Layout& lines = AddColumn(list, "lines", 6);
  // These are text keys. Each one also serves as the name of its line's object.
  for (const char* benefit : {"AdBreakOfferBreaks", "AdBreakOfferBanners", "AdBreakOfferVideos"}) {
    Box& line = AddBox(lines, benefit).Sized(640, 80);
    AddImage(AddPlate(line, "tick", Raised(kGreen, kRound)).At(Anchor::Left, 34, 0).Sized(68), "check",
             "check")
        .Inset(12, 8, 12, 16);
    AddLabel(line, "text", Localised(benefit), Heading(42)).Inset(92, 0, 0, 0).Aligned(Align::Left);
  }
  // The purchase handler is given without a receiver, unlike the handler of the cross above.
  Pulse(FreeButton(card.Actions(), "buyNoMoreAdButton", Localised("AdBreakOfferTake"))
            .Sized(620, 150)
            .OnClick(VeskoAdsManager::BuyNoMoreAd),
        0.03f);
  return card.Root();
}

}  // namespace

void BuildAdBreakScreens(VeskoAdsManager& policy) {
  Canvas& canvas = AddCanvas(policy, "adBreakCanvas", kAdBreakOrder);
  policy.warning.timerObject = BuildWarning(canvas);
  policy.removeAdsPanel = BuildRemoveAdsOffer(canvas);
  Object& notice = BuildNoVideoNotice(canvas);
  // Switching the notice off first makes a second tap count: on a notice that is still up,
  // `SetActive(true)` alone would change nothing, and the notice would go at the end of the first
  // tap's time.
  policy.videoUnavailable.Subscribe(notice, [&notice] { notice.SetActive(false).SetActive(true); });
}

void BuildInternetChecker(Object& root) {
  auto& checker = root.Add<InternetChecker>();
  Popup card(AddCanvas(root, "canvas", kNoInternetOrder), "noInternetPanel", Localised("NoInternetTitle"),
             kSlate, 860);
  // With the cross hidden, the retry button is the one button on this card.
  card.Close().Hidden();
  Showcase(card.Body(), "noSignal", "no_signal", 340);
  Paragraph(card.Body(), "words", Localised("NoInternetBody"));
  FreeButton(card.Actions(), "retryButton", Localised("NoInternetRetry"))
      .Sized(560, 140)
      .OnClick(checker, &InternetChecker::OnRetry);
  // The checker gets the whole popup, not just its card, so showing or hiding it covers everything
  // the popup draws.
  checker.noInternetPanel = card.Root();
}

void BuildPrivacyDialog(Object& root) {
  auto& dialog = root.Add<PrivacyPolicy>();
  Popup card(AddCanvas(root, "canvas", kPrivacyOrder), "privacyDialog", Localised("PrivacyDialogTitle"),
             kTeal, 860);
  // The other popups here wait to be shown by their owners; this one is up as soon as the template
  // is built.
  card.Root().SetActive(true);
  Showcase(card.Body(), "shield", "shield", 300, kTeal);
  // The dialog gets its controls as fields, and no press handler is attached here. The text is
  // empty too, so the content has to come from `PrivacyPolicy`.
  dialog.closeButton = card.Close();
  dialog.contentText = Paragraph(card.Body(), "contentText", "", 120);
  dialog.termsOfServicesButton =
      ColorButton(card.Body(), "termsOfServicesButton", Localised("PrivacyDialogTerms"), kOrange)
          .Sized(680, 130);
  dialog.privacyPolicyButton =
      ColorButton(card.Body(), "privacyPolicyButton", Localised("PrivacyDialogPolicy"), kOrange)
          .Sized(680, 130);
}

}  // namespace pelvaro
