/*
 * Fetches the A/B test file, applies its default values and may draw the user into one of its test
 * cases. A user who has been through the draw is not fetched for again, as a stored key marks
 * them. Values are laid in layers: the defaults first, then those of the drawn case on top. A
 * missing address, a failed request or an unreadable file leads to the failover values instead,
 * and loading is marked as finished in those cases too.
 */
#include "game/analytics/abtest/FirebaseAbTesting.h"

#include <algorithm>
#include <span>

#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "game/analytics/AnalyticEvents.h"
#include "game/core/LoadingScene.h"
#include "game/core/Preferences.h"
#include "game/core/Tunables.h"
#include "game/sdk/WebPages.h"

namespace pelvaro {

using namespace engine;

namespace {

constexpr float kAbRequestTimeoutSeconds = 10;
constexpr float kFailoverAppOpenFrequency = 30;

constexpr StoredInt kAbTestIsSet{"AbTestIsSet", 0};
constexpr StoredInt kHasAbTest{"hasAbTest", 0};
constexpr StoredText kUserId{"UserId", ""};
constexpr StoredInt kUserPanelSize{"UserPanelSize", 0};

/// From 0 to 100, both included.
int DrawPercent() { return Random().Range(0, 101); }

void ApplyingFailOverValues() {
  for (const Tunable& tunable : Tunables()) tunable.ApplyFailover();
  Preferences::Is_Toggle_Ads.Set(1);
  Preferences::App_Open_Ad_Frequency.Set(kFailoverAppOpenFrequency);
}

void SaveMyTestCaseValues(const TestData& test) {
  kUserId.Set(test.id.value_or(""));
  kUserPanelSize.Set(test.panelSize);
  for (const Tunable& tunable : Tunables()) tunable.ApplyTestCase(test.Of(tunable));
  // A case without a positive frequency leaves the one that the defaults have already set.
  if (test.app_open_ad_frequency > 0) Preferences::App_Open_Ad_Frequency.Set(test.app_open_ad_frequency);
}

// Picks a case by adding up the shares until they reach the drawn number. If the shares came to 30
// and 70, a draw of 45 would pass A at 30 and stop at B, where the sum is 100.
void GetAbValue(std::span<const TestData> testCases) {
  long long total = 0;
  for (const TestData& test : testCases) total += test.panelSize;
  const auto drawn = static_cast<float>(DrawPercent());
  // When the panel sizes add up to zero there is nothing to weigh, so no case is saved and the
  // defaults stay.
  if (total == 0) return;

  float share = 0;
  // The letter follows the position in the list, so reordering the cases in the file changes the
  // names that are reported.
  for (char letter = 'A'; const TestData& test : testCases) {
    share +=
        FirebaseAbTesting::GetRatioFromCohort(static_cast<float>(test.panelSize), static_cast<float>(total));
    if (share >= drawn) {
      SaveMyTestCaseValues(test);
      AnalyticEvents::LogJoinAbTestPanelEvent(std::string(1, letter));
      Log::Info("My Test Case Is {}", letter);
      return Log::Info("{}", letter);
    }
    ++letter;
  }
}

}  // namespace

// The key's presence is what counts, not the number stored under it.
bool FirebaseAbTesting::IsAbTestSet() { return Store::Current().HasKey(kAbTestIsSet.Key()); }

void FirebaseAbTesting::OnCreate() {
  if (ClaimInstance()) Scenes::KeepAcrossScenes(Owner());
}

void FirebaseAbTesting::FetchAbTestData() {
  if (IsAbTestSet()) {
    Log::Info("Already AbTested on this user");
    MarkAbLoaded();
  } else if (jsonAddress.empty()) {
    ApplyFailOverValuesAndContinue("No Json Found");
    Log::Error("No Json Found");
  } else {
    StartRoutine(Fetch());
  }
}

Routine FirebaseAbTesting::Fetch() {
  HttpResponse response;
  co_await FetchPage(jsonAddress, kAbRequestTimeoutSeconds, response);
  // Loading may have been finished while the request was waiting; a late answer must not overwrite
  // the values already in use.
  if (_abLoadFinished) co_return;
  if (!response.Succeeded()) {
    ApplyFailOverValuesAndContinue(response.error);
    Log::Error("Error: {}", response.error);
    co_return;
  }
  try {
    // An error thrown while parsing or applying ends in the failover values, so loading still
    // comes to an end.
    Apply(RootData::Parse(response.body));
  } catch (const std::exception& error) {
    ApplyFailOverValuesAndContinue(error.what());
  }
}

void FirebaseAbTesting::Apply(const RootData& rootData) {
  // Has to be stored first, because both the defaults and the draw below read it.
  gameData = rootData.defaultValues;
  ApplyingDefaultValues();
  Log::Info("Applying Default Values");
  const auto countTestCases =
      static_cast<int>(std::ranges::count_if(rootData.abTests, &TestData::CarriesData));
  if (countTestCases > 0) SetAbTest(rootData, countTestCases);
  MarkAbLoaded();
}

void FirebaseAbTesting::ApplyingDefaultValues() const {
  for (const Tunable& tunable : Tunables()) tunable.ApplyDefault(gameData.Of(tunable));
  Preferences::App_Open_Ad_Frequency.Set(gameData.app_open_ad_frequency);
}

// The draw takes the first cases by position, so a file fills them from "A" without gaps.
void FirebaseAbTesting::SetAbTest(const RootData& rootData, int countTestCases) const {
  Log::Info("abtest");
  // The draw runs from 0 to 100, so a setting of 100 takes everyone in.
  const bool takesPart = DrawPercent() <= gameData.abTestUsers;
  kHasAbTest.Set(takesPart ? 1 : 0);
  if (takesPart) GetAbValue(std::span(rootData.abTests).first(countTestCases));
  // Set for users who were not drawn as well; otherwise they would be drawn again at the next
  // launch.
  kAbTestIsSet.Set(1);
}

void FirebaseAbTesting::ApplyFailOverValuesAndContinue(const std::string& reason) {
  // Whichever outcome comes first stands: once loading is finished, failover values no longer
  // replace what was applied.
  if (_abLoadFinished) return;
  Log::Warning("Applying AB failover values. Reason: {}", reason);
  ApplyingFailOverValues();
  MarkAbLoaded();
}

void FirebaseAbTesting::MarkAbLoaded() {
  _abLoadFinished = true;
  LoadingScene::AbLoaded() = true;
}

}  // namespace pelvaro
