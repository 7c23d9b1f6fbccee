/*
 * Turns the roster into JSON text and back. Both directions go through VisitMembers, so one list
 * of names serves reading and writing. Loading takes all or nothing: one faulty entry gives no
 * roster at all.
 */
#include "game/staff/ManagerData.h"

#include <nlohmann/json.hpp>

namespace pelvaro {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kListMember = "managerList";

/// The pictures are only written: a loaded manager takes them from the templates.
void VisitMembers(Data& data, const auto& visit, const auto& visitPicture) {
  // These names are the saved format. Reading uses at(), so a renamed or added member makes older
  // text fail to load.
  visit("managerRank", data.managerRank);
  visit("mangerType", data.mangerType);
  visit("managerPower", data.managerPower);
  visit("duration", data.duration);
  visit("coolDownTime", data.coolDownTime);
  visit("managerName", data.managerName);
  visit("managerPowerString", data.managerPowerString);
  visitPicture("managerIcon", data.managerIcon);
  visitPicture("boostTypeIcon", data.boostTypeIcon);
  visit("isDigManager", data.isDigManager);
  visit("managerId", data.managerId);
  visit("isFemaleManager", data.isFemaleManager);
  visit("isAssigned", data.isAssigned);
}

// Shuts out None for rank and type. Both times must be above 0 because Manager::GetFillBarValue
// divides by them.
bool IsSound(const Data& data) {
  return data.managerRank >= ManagerRank::Ordinary && data.managerRank <= ManagerRank::Legendary &&
         data.mangerType >= ManagerType::DiggingPower && data.mangerType <= ManagerType::TruckPower &&
         data.duration > 0 && data.coolDownTime > 0;
}

}  // namespace

std::optional<ManagerData> ManagerData::FromJson(const std::string& text) {
  try {
    const Json list = Json::parse(text).at(kListMember);
    // An empty array passes and gives an empty roster.
    if (!list.is_array()) return std::nullopt;
    ManagerData roster;
    for (const Json& entry : list) {
      const auto data = std::make_shared<Data>();
      VisitMembers(
          *data, [&](const char* name, auto& field) { entry.at(name).get_to(field); }, [](auto&&...) {});
      if (!IsSound(*data)) return std::nullopt;
      roster.AddManager(data);
    }
    return roster;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::string ManagerData::ToJson() const {
  Json list = Json::array();
  for (const DataPtr& data : managerList) {
    Json entry;
    const auto write = [&](const char* name, const auto& field) { entry[name] = field; };
    VisitMembers(*data, write, write);
    list.push_back(std::move(entry));
  }
  return Json{{kListMember, list}}.dump();
}

}  // namespace pelvaro
