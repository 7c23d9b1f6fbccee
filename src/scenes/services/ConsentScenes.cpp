/*
 * Builds the consent popups and registers them by name: one as a resource template and three as
 * scenes. The scenes share the same ground of data manager, memory manager and loading backdrop,
 * and differ in how they ask. One leaves the flow to the SDK components, one uses two sliders and
 * a button, and one uses a pair of agree and disagree panels. The last two load the game's first
 * scene when their popup reports an answer through its event.
 */
#include "scenes/services/ConsentScenes.h"

#include "art/screens/LoadingScreen.h"
#include "art/widgets/Kit.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/sdk/WebPages.h"
#include "game/sdk/consent/GDPRController.h"
#include "game/sdk/consent/GDPRIntegration.h"
#include "game/sdk/consent/SDKBundleManager.h"
#include "game/sdk/consent/VeskoGDPR.h"
#include "game/sdk/consent/VeskoGDPRSmart.h"
#include "game/sdk/device/MemoryManager.h"
#include "scenes/CoreObjects.h"

namespace pelvaro {

using namespace engine;

using namespace theme;

namespace {

// The sorting order for the consent canvas; it has to stay above the loading screen's, or the
// popup would be covered.
constexpr int kOverLoadingScreen = 150;

Canvas& AddConsentCanvas(Object& root) { return AddCanvas(root, "canvas", kOverLoadingScreen); }

// Hides the close button so that the card cannot be dismissed without an answer, and activates the
// root at once, as nothing else here opens it.
Popup ConsentCard(Canvas& canvas, const char* name) {
  Popup card(canvas, name, Localised("ConsentTitle"), kTeal);
  card.Close().Hidden();
  card.Root().SetActive(true);
  return card;
}

// Returns the column's object so that a caller with two layouts can switch between them; callers
// with just one ignore it.
Object& AddIntroduction(Parent body, const char* textKey) {
  Layout& column = AddColumn(body, "narrowLayout", 10).Wide(0).Hugging();
  Showcase(column, "shield", "shield", 300, kTeal);
  Paragraph(column, "words", Localised(textKey), 160);
  return column.Owner();
}

Object& AddWideIntroduction(Parent body) {
  Box& row = AddBox(body, "wideLayout").Wide(220);
  AddImage(row, "shield", "shield").At(Anchor::Left, 110, 0).Sized(200);
  AddLabel(row, "words", Localised("ConsentBody"), Prose(38)).Inset(240, 0, 0, 0).Aligned(Align::Left);
  return row.Owner();
}

// The name goes to the slider itself, and the row around it gets the same name with "Row" added.
Slider& AddStatement(Parent body, const std::string& name, const char* textKey) {
  Plate& row = AddPlate(body, name + "Row", Tile()).Wide(160);
  AddLabel(row, "text", Localised(textKey), Prose(36)).Inset(32, 12, 250, 20).Aligned(Align::Left);
  Slider& slider = SliderBar(row, name).At(Anchor::Right, -128, 4).Sized(170, kTouchSize);
  // Keeps the slider from resting between two steps, so it works as a switch with a clear answer.
  slider.wholeNumbers = true;
  return slider;
}

Button& AddPolicyLink(Parent body) {
  return LinkButton(body, "privacyButton", Localised("PrivacyDialogPolicy")).Sized(700, kTouchSize);
}

// Fills the part that the template's controller and the slider scene's popup have in common, so
// both offer the same statements and buttons.
void AddSliders(Popup& card, ConsentPopup& popup) {
  popup.confirmationSlider = AddStatement(card.Body(), "confirmationSlider", "ConsentAge");
  popup.consentSlider = AddStatement(card.Body(), "consentSlider", "ConsentData");
  popup.validateButton =
      FreeButton(card.Actions(), "validateButton", Localised("ConsentPlay")).Sized(560, 140);
  popup.privacyButton = AddPolicyLink(card.Body());
}

void BuildGdprCanvas(Object& root) {
  auto& controller = root.Add<GDPRController>();
  // The canvas has to be stored first, as the card on the next line is built on it.
  controller.canvas = AddConsentCanvas(root);
  Popup card = ConsentCard(*controller.canvas, "consentPopup");
  // Both layouts are built up front with the same body text, and the controller holds both so that
  // it can pick the one that suits the screen.
  controller.narrowLayout = AddIntroduction(card.Body(), "ConsentBody");
  controller.wideLayout = AddWideIntroduction(card.Body());
  AddSliders(card, controller);
}

void BuildGround(Object& root) {
  BuildDataManager(root);
  root.AddChild("MemoryManager").Add<MemoryManager>();
  LoadingBackdrop(root, "backdrop");
}

// Subscribed to the events of the sliders and choice scenes, so both continue to the same place.
void StartGame() { Scenes::LoadAsync("singletonScene"); }

void BuildConsentScene(Object& root) {
  BuildGround(root);
  // The popup for this scene is not built here: it is registered as a template under this
  // manager's resource name.
  root.AddChild("SDKBundleManager").Add<SDKBundleManager>();
  root.AddChild("GDPRIntegration").Add<GDPRIntegration>();
}

void BuildSlidersScene(Object& root) {
  BuildGround(root);
  auto& popup = root.AddChild("VeskoGDPR").Add<VeskoGDPR>();
  Popup card = ConsentCard(AddConsentCanvas(popup.Owner()), "consentPopup");
  AddIntroduction(card.Body(), "ConsentBody");
  AddSliders(card, popup);
  // The game starts on the popup's event and not on the button's click, which leaves the popup to
  // decide when the answers are complete.
  popup.validated.Subscribe(root, StartGame);
}

// Both panels use the same pair of handlers, so the second button calls DontAgree on the refusal
// panel too, where it reads as going back. That method therefore has to work in both directions.
Object& AddChoicePanel(Canvas& canvas, VeskoGDPRSmart& popup, const char* name, const char* textKey,
                       const char* otherKey) {
  Popup card = ConsentCard(canvas, name);
  AddIntroduction(card.Body(), textKey);
  ColorButton(card.Actions(), "dontAgreeButton", Localised(otherKey), kSlate)
      .OnClick(popup, &VeskoGDPRSmart::DontAgree);
  FreeButton(card.Actions(), "agreeButton", Localised("ConsentAgree")).OnClick(popup, &VeskoGDPRSmart::Agree);
  AddPolicyLink(card.Body()).OnClick([] { OpenWebPage(WebPage::Privacy); });
  return card.Root();
}

void BuildChoiceScene(Object& root) {
  BuildGround(root);
  auto& popup = root.AddChild("VeskoGDPRSmart").Add<VeskoGDPRSmart>();
  Canvas& canvas = AddConsentCanvas(popup.Owner());
  popup.agreePanel = AddChoicePanel(canvas, popup, "agreePanel", "ConsentBody", "ConsentDisagree");
  // ConsentCard activates each card it makes, so the second panel has to be switched off again or
  // both would be open at the start.
  popup.dontAgreePanel =
      AddChoicePanel(canvas, popup, "dontAgreePanel", "ConsentNeeded", "ConsentBack").SetActive(false);
  popup.agreed.Subscribe(root, StartGame);
}

}  // namespace

// Has to run before one of these names is loaded. The resource name comes from SDKBundleManager's
// constant, which keeps the two sides in step.
void RegisterConsentScenes() {
  Resources::Register<Template>(SDKBundleManager::kPopupResourceName, BuildGdprCanvas);
  Scenes::Register("ConsentScene", BuildConsentScene);
  Scenes::Register("ConsentSlidersScene", BuildSlidersScene);
  Scenes::Register("ConsentChoiceScene", BuildChoiceScene);
}

}  // namespace pelvaro
