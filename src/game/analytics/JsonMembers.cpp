/*
 * Reads typed fields out of a JSON object, telling a member that is absent from one of the wrong
 * kind. Each reader first asks HasMember and returns early, which keeps the default already in the
 * field; a value of the wrong kind ends in Refuse, which throws before the field is touched.
 */
#include "game/analytics/JsonMembers.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace pelvaro {

using nlohmann::json;

namespace {

[[noreturn]] void Refuse(const std::string& name) {
  throw std::runtime_error("\"" + name + "\" holds a value of the wrong kind");
}

template <class Number>
void ReadNumber(const json& object, const std::string& name, Number& field) {
  if (!HasMember(object, name)) return;
  const json& member = object.at(name);
  // The range is checked on the double, because casting one that does not fit an int is undefined.
  // 3000000000 is refused for an int, while 2.9 passes and is cut to 2.
  if (!member.is_number() || std::abs(member.get<double>()) > std::numeric_limits<Number>::max())
    Refuse(name);
  field = static_cast<Number>(member.get<double>());
}

}  // namespace

void ReadMember(const json& object, const std::string& name, int& field) { ReadNumber(object, name, field); }

void ReadMember(const json& object, const std::string& name, float& field) {
  ReadNumber(object, name, field);
}

void ReadMember(const json& object, const std::string& name, bool& field) {
  if (!HasMember(object, name)) return;
  const json& member = object.at(name);
  if (!member.is_boolean() && !member.is_number()) Refuse(name);
  // Any number but zero counts as true, so 0.5 does too.
  field = member.is_boolean() ? member.get<bool>() : member.get<double>() != 0;
}

void ReadMember(const json& object, const std::string& name, std::string& field) {
  if (!HasMember(object, name)) return;
  const json& member = object.at(name);
  if (!member.is_string() && !member.is_number()) Refuse(name);
  field = member.is_string() ? member.get<std::string>() : member.dump();
}

const json* FindObject(const json& object, const std::string& name) {
  return HasMember(object, name) && object.at(name).is_object() ? &object.at(name) : nullptr;
}

// `contains` is false for a JSON value that is not an object, so `at` is not reached then.
bool HasMember(const json& object, const std::string& name) {
  return object.contains(name) && !object.at(name).is_null();
}

}  // namespace pelvaro
