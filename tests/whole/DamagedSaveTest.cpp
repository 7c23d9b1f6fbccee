/*
 * Fills a save by playing, then spoils one stored value at a time and launches the game on the
 * result. Each run works on a fresh copy of the same save, so damages never add up. The game must
 * start, hold sane amounts, catch no new exception and keep its main counters. Each test parameter
 * makes a save of its own and takes one share of the keys.
 */
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/storage/StoreFile.h"
#include "game/construction/ConstructionManager.h"
#include "game/offers/shop/InAppManager.h"
#include "game/progression/boosters/BoosterManager.h"
#include "playtest/Bot.h"
#include "playtest/Savegames.h"
#include "support/Playing.h"

namespace pelvaro {
namespace {

using namespace engine;
using Damage = std::function<void(Store&)>;

/// The keys are dealt out to this many tests, which run side by side.
constexpr int kShares = 8;

// Picks the damages by the kind of value the entry holds. A text gets garbage and also values that
// fit its apparent form but lie at or past the extremes, so that damage gets beyond the parser. An
// amount, for example, gets three damages: the garbage, a negative value and a huge one.
std::vector<std::pair<std::string, Damage>> DamagesFor(const std::string& key, const StoreEntry& entry) {
  std::vector<std::pair<std::string, Damage>> damages;
  const auto add = [&]<class T>(std::initializer_list<T> values) {
    // The damage runs long after this function has returned, so it captures the key and the value
    // by copy.
    for (const T& value : values)
      damages.emplace_back(fmt::format("{} = {}", key, value), [=](Store& store) { store.Set(key, value); });
  };
  if (entry.whole) add({-7, INT_MAX});
  if (entry.real) add({-7.0f, 3e38f, std::numeric_limits<float>::quiet_NaN()});
  if (!entry.text) return damages;

  const bool isAmount = entry.text->starts_with("{\"value"), isMoment = entry.text->starts_with("20");
  add({std::string("\xFF{garbage,")});
  if (isAmount)
    add({std::string(R"({"value":-5,"moneyPrefix":-3})"),
         std::string(R"({"value":1e308,"moneyPrefix":999})")});
  if (isMoment)
    add({std::string("0001-01-01T00:00:00.0000000+00:00"), std::string("9999-12-31T23:59:59.0000000+00:00")});
  if (!isAmount && !isMoment) add({std::string("-7"), std::string("2147483647")});
  return damages;
}

class DamagedSave : public GameTest, public testing::WithParamInterface<int> {
 protected:
  /// Plays until nearly every feature has stored something.
  void MakeRichSave() {
    WithStore([](Store& store) { savegames::CityUnderWay(store, 6, 12); });
    Launch();
    Autoplay(*this, 40);
    for (const Pack pack : {Pack::LimitedOffer, Pack::SecondLimitedOffer})
      InAppManager::Instance()->ProcessPurchase(pack);
    BoosterManager::Instance()->ActivateNewBooster(2, 3600);
    Store::Current().SetInt("IsDailyRewardAvailable", 1);
    for (const char* name : {"dailyButton", "claimButton", "closeButton", "storeButton", "closeButton"}) {
      Wait(0.5);
      TryTap(name);
    }
    Autoplay(*this, 20);
    Quit();
    // A player in an A/B test keeps the stored tunables, so that damage to those is not simply overwritten.
    WithStore([](Store& store) { store.SetInt("AbTestIsSet", 1); });
  }

  void ExpectToSurvive(const Damage& damage, const std::string& key, const StoreValues& sound) {
    // From here on the options point at the copy, so the damage, the launch and the final check
    // leave the sound save alone.
    const TempFolder copy;
    std::filesystem::copy(dataFolder.Path(), copy.Path());
    options.setup.paths.data = copy.Path();
    WithStore(damage);

    const int exceptionsBefore = ExceptionCount();
    Launch();
    // Damage may send the player back to the intro, which also counts as a start. The economy is
    // checked below only when there is one.
    const auto hasStarted = [] { return GameManager::Instance() || Scenes::CurrentName() == "IntroScene"; };
    ASSERT_TRUE(WaitUntil(hasStarted, 30));
    Wait(2.5);
    if (const auto& economy = GameManager::Instance()) {
      EXPECT_TRUE(std::isfinite(economy->totalMoney.ToDouble()) && economy->totalMoney.value >= 0);
      EXPECT_GE(economy->totalDiamonds, 0);
      EXPECT_TRUE(std::isfinite(economy->CurrentSpeed()) && economy->CurrentSpeed() > 0)
          << economy->CurrentSpeed();
    }
    Quit();
    EXPECT_EQ(ExceptionCount(), exceptionsBefore);
    // The check above has reported any new exception, so those caught so far count as expected
    // from here on.
    expectedExceptions = ExceptionCount();

    WithStore([&](Store& store) {
      for (const char* kept : {"TotalDiamonds", "totalChunksBuilt", "TotalEmployeesUnlocked", "CurrentLevel",
                               "IsLimitedOfferActived"}) {
        // The damaged key has lost its old value and is passed over. The others may have grown
        // during play, so they are compared as lower bounds.
        if (kept != key) {
          EXPECT_GE(store.GetInt(kept), *sound.at(kept).whole) << kept;
        }
      }
    });
  }
};

TEST_P(DamagedSave, EachKeyInTurnHoldsNonsenseAndTheRestIsKept) {
  MakeRichSave();
  const StoreValues sound = StoreFile(dataFolder.Path()).Read();
  // A poor save would let the loop pass with little tried.
  ASSERT_GT(sound.size(), 150u);
  for (int index = 0; const auto& [key, entry] : sound) {
    // The index also advances on skipped keys: share 3 takes the keys at 3, 11, 19 and so on.
    if (index++ % kShares != GetParam()) continue;
    for (const auto& [description, damage] : DamagesFor(key, entry)) {
      SCOPED_TRACE(description);
      // A failed `ASSERT` inside the helper leaves only the helper, and this carries the stop on
      // to the test.
      ASSERT_NO_FATAL_FAILURE(ExpectToSurvive(damage, key, sound));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Share, DamagedSave, testing::Range(0, kShares), testing::PrintToStringParamName());

}  // namespace
}  // namespace pelvaro
