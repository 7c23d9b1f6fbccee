/*
 * Puts together everything about managers: the figures, the offices, a roster panel for each
 * trade, and the shared hiring and reveal panels. One ProjectManagers object ties them together,
 * and each builder stores its results in it. Figures and roster cards are kept as recipes, to be
 * run on an object when one is needed.
 */
#include "scenes/staff/Staff.h"

#include "art/widgets/Guide.h"
#include "art/widgets/Kit.h"
#include "game/staff/Manager.h"
#include "game/staff/ManagerTutorial.h"

namespace pelvaro {
namespace {

using namespace engine;
using namespace theme;

/// Larger than life, to be seen among the machines.
constexpr float kFigureScale = 1.75f;

Template FigureTemplate(bool isWoman) {
  return [isWoman](Object& figure) {
    auto& manager = figure.SetLocalScale(kFigureScale).Add<Manager>();
    // The person starts with an empty look; `dress` gives it the clothes once trade and rank are
    // known.
    manager.animator = AddPerson(figure, {});
    // This refers to the figure it is stored on, so it must not be kept beyond that figure's life.
    // A kind other than DiggingManager is dressed for construction.
    manager.dress = [&figure, isWoman](CurrentManager kind, ManagerRank rank) {
      const Trade trade = kind == CurrentManager::DiggingManager ? Trade::Digging : Trade::Construction;
      DressPerson(figure, MakePerson(ManagerLook(trade, IndexOf(rank), isWoman)));
    };
  };
}

Object& BuildTutorialMessage(const MainScreen& screen) {
  // It asks for a tap on the office, so a press goes through it.
  Box& message = AddBox(screen.front, "managerTutorialPanel").Hidden();
  Speech(message, Localised("NewOfficeText")).At(0, -260);
  return message.Owner();
}

}  // namespace

std::function<void(ManagerRank)> RankPainter(Plate& sticker) {
  return [&sticker](ManagerRank rank) {
    // The colour has to be set first, because the outline of the text is derived from it. The
    // label is looked up at each call, so it may be added after the painter is made.
    sticker.color = GradeColor(IndexOf(rank));
    LabelOf(sticker).style.outline = Ink(sticker.color);
  };
}

void BuildStaff(const MainScreen& screen, const CameraController& camera) {
  Object& object = screen.scene.AddChild("ProjectManagers");
  auto& staff = object.Add<ProjectManagers>();
  staff.maleManager = FigureTemplate(false);
  staff.femaleManager = FigureTemplate(true);
  staff.availableManager = BuildRosterCard;
  // Must be set before the loop: BuildOffice and BuildRosterPanel both fill in its lessons.
  staff.managerTutorial = object.Add<ManagerTutorial>();
  staff.managerTutorial->managerTutorialPanel = BuildTutorialMessage(screen);

  for (const Trade trade : {Trade::Digging, Trade::Construction}) {
    staff.KindOf(trade == Trade::Digging).templates = ManagerTemplates(trade);
    BuildOffice(staff, trade, camera);
    BuildRosterPanel(screen, staff, trade);
  }
  BuildHiringPanel(screen, staff);
  BuildRevealPanel(screen, staff);
}

}  // namespace pelvaro
