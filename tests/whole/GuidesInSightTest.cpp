#include <array>
#include <cstdint>

#include "engine/ui/layout/Box.h"
#include "game/construction/ConstructionManager.h"
#include "game/staff/ProjectManagers.h"
#include "playtest/Bot.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;

/// Where a channel of two pictures differs by more than this, something else was drawn.
constexpr int kShade = 24;

/// A guide that points at something in the world.
enum class Guide { TapTheGround, DiggingOffice, ConstructionOffice, BuildingGems };
constexpr std::array kGuideNames{"TapTheGround", "DiggingOffice", "ConstructionOffice", "BuildingGems"};

std::string GuideName(Guide guide) { return kGuideNames.at(static_cast<std::size_t>(guide)); }

class GuidesInSight : public Playing, public testing::WithParamInterface<Guide> {
 protected:
  /// Plays until the guide's hand shows, and answers the object that holds it.
  std::string BringOn() {
    switch (GetParam()) {
      case Guide::TapTheGround:
        Preset("IsTutorialCompleted", 0);
        Preset("IsWelcomeTutorialCompleted", 1);
        Preset("TutorialCompleteIndex", 1);
        EnterGame();
        return "tapTapTutorial/guideHand";
      case Guide::DiggingOffice:
      case Guide::ConstructionOffice: {
        const bool isDigging = GetParam() == Guide::DiggingOffice;
        Tune("is_diggingManager_active", 1);
        Tune("is_constructionManager_active", 1);
        EnterGame();
        // As the first layer group, or the seventh part built, calls it.
        ProjectManagers::Instance()->ShowManagerTutorial(isDigging ? 1 : 0);
        return isDigging ? "digManagerClickHand/guide" : "consManagerClickHand/guide";
      }
      case Guide::BuildingGems:
        Preset("IsGemGuideTutorialDone", 0);
        EnterGame();
        while (ConstructionManager::Instance()->CountFinishedBuildings() == 0) Autoplay(*this, 1);
        return "tutorialHand";
    }
    return "";
  }

  /// The share of the pixels of the guide's hand that change when the guide is taken away: how much of it
  /// is drawn over all else.
  double ShareOfHandDrawn(std::string_view guide) {
    Object& spot = *ActiveObjectsNamed(guide).front();
    const Rect rect = spot.Find("hand")->Get<Box>().ScreenRect().Within({Vec2{0}, Vec2{screenSize}});
    const std::vector<std::uint8_t> with = Picture();
    spot.SetActive(false);
    const std::vector<std::uint8_t> without = Picture();
    spot.SetActive(true);

    int inside = 0, changed = 0;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
      for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
        const std::size_t at = 4 * (static_cast<std::size_t>(y) * screenSize.x + x);
        const auto differs = [&](std::size_t channel) {
          return std::abs(with[at + channel] - without[at + channel]) > kShade;
        };
        ++inside;
        changed += differs(0) || differs(1) || differs(2) ? 1 : 0;
      }
    }
    return inside == 0 ? 0 : static_cast<double>(changed) / inside;
  }
};

TEST_P(GuidesInSight, TheHandIsDrawnOverWhatStandsWhereItPoints) {
  const std::string spot = BringOn();
  ASSERT_TRUE(WaitUntil([&] { return IsShowing(spot); }, 30));
  // The camera has come to rest.
  Wait(1.5);
  Look("guide-" + GuideName(GetParam()));
  EXPECT_GT(ShareOfHandDrawn(spot), 0.3);
  ExpectGuideHandsInSight();
}

std::string NameOf(const testing::TestParamInfo<Guide>& info) { return GuideName(info.param); }

INSTANTIATE_TEST_SUITE_P(Guides, GuidesInSight,
                         testing::Values(Guide::TapTheGround, Guide::DiggingOffice, Guide::ConstructionOffice,
                                         Guide::BuildingGems),
                         NameOf);

}  // namespace
}  // namespace pelvaro
