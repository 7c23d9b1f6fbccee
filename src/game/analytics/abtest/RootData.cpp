/*
 * Turns the text of the A/B file into a RootData: one required record of default values and up to
 * twelve optional test cases. RootData::Parse drives the reading, and both kinds of record pass
 * through ReadValues, which asks each tunable whether it belongs. Values are read by a tunable's
 * fileMember but stored under its key, the same key that TunedValues::Of looks up.
 */
#include "game/analytics/abtest/RootData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/Log.h"
#include "game/analytics/JsonMembers.h"
#include "game/core/Tunables.h"

namespace pelvaro {
namespace {

using nlohmann::json;

// A flag is read as a bool and kept as 1 or 0. For other kinds, Zero() first fixes the type the
// variant holds, and the visit then reads into that type.
TunableValue ReadTunable(const json& record, const Tunable& tunable) {
  if (tunable.Kind() == TunableKind::Flag) {
    bool flag = false;
    ReadMember(record, tunable.fileMember, flag);
    return flag ? 1 : 0;
  }
  TunableValue value = tunable.Zero();
  std::visit([&](auto& field) { ReadMember(record, tunable.fileMember, field); }, value);
  return value;
}

void ReadValues(const json& record, bool (Tunable::*belongs)() const, TunedValues& values) {
  for (const Tunable& tunable : Tunables()) {
    if ((tunable.*belongs)()) values.byKey[tunable.key] = ReadTunable(record, tunable);
  }
  ReadMember(record, "app_open_ad_frequency", values.app_open_ad_frequency);
  // A time between ads: below zero it would mean none at all.
  if (values.app_open_ad_frequency < 0) {
    engine::Log::Warning("The value given for \"app_open_ad_frequency\" is unusable; using its default.");
    values.app_open_ad_frequency = 0;
  }
  ReadMember(record, "is_toggle_ads", values.is_toggle_ads);
}

void ReadTestCase(const json& record, TestData& test) {
  ReadValues(record, &Tunable::InTestCases, test);
  // The id stays unset when the member is missing, because CarriesData counts a present id, even
  // an empty one, as data.
  if (HasMember(record, "id")) ReadMember(record, "id", test.id.emplace());
  ReadMember(record, "panelSize", test.panelSize);
  ReadMember(record, "shop_instant_cash_gems", test.shop_instant_cash_gems);
  ReadMember(record, "shop_instant_cash_time", test.shop_instant_cash_time);
}

}  // namespace

TunableValue TunedValues::Of(const Tunable& tunable) const {
  const auto found = byKey.find(tunable.key);
  return found == byKey.end() ? tunable.Zero() : found->second;
}

bool TestData::CarriesData() const {
  return id || panelSize > 0 || app_open_ad_frequency > 0 || is_toggle_ads ||
         !shop_instant_cash_gems.empty() || !shop_instant_cash_time.empty() ||
         std::ranges::any_of(byKey, [](const auto& entry) { return pelvaro::CarriesData(entry.second); });
}

RootData RootData::Parse(const std::string& text) {
  const json file = json::parse(text);
  const json* defaults = FindObject(file, "defaultValues");
  if (!defaults) throw std::runtime_error("The file has no \"defaultValues\" object");

  RootData root;
  ReadValues(*defaults, &Tunable::InDefaultValues, root.defaultValues);
  ReadMember(*defaults, "abTestUsers", root.defaultValues.abTestUsers);
  if (const json* tests = FindObject(file, "abTests")) {
    for (char letter = 'A'; TestData & test : root.abTests) {
      // The letter advances whether or not a case is found: a missing "B" leaves abTests[1] at its
      // defaults, and "C" still lands in abTests[2].
      if (const json* record = FindObject(*tests, std::string(1, letter++))) ReadTestCase(*record, test);
    }
  }
  return root;
}

}  // namespace pelvaro
