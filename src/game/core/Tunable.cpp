/*
 * Moves one setting between the store, a Preferences object and values given from outside.
 * Loading, defaults, test cases and failover all end in Put, which checks the value and takes the
 * built-in one if it is refused; Save writes the field unchecked. The modifiers change the row in
 * place and return it, so they belong before its first use.
 */
#include "game/core/Tunable.h"

#include <cmath>

#include "engine/scene/Log.h"
#include "engine/storage/Store.h"
#include "game/core/Preferences.h"

namespace pelvaro {

using engine::Store;

bool CarriesData(const TunableValue& value) {
  return std::visit([]<typename T>(const T& held) { return held > T{}; }, value);
}

bool IsNotNegative(const TunableValue& value) {
  // A float that is not a number passes, as it is not below zero; Accepts refuses it by its own
  // finite check.
  return std::visit([]<typename T>(const T& held) { return !(held < T{}); }, value);
}

Tunable::Tunable(const char* key, int Preferences::*field, int builtIn)
    : key(key), _field(field), _kind(TunableKind::Int), _builtIn(builtIn) {}

Tunable::Tunable(const char* key, float Preferences::*field, float builtIn)
    : key(key), _field(field), _kind(TunableKind::Float), _builtIn(builtIn) {}

Tunable::Tunable(const char* key, std::string Preferences::*field, const char* builtIn)
    : key(key), _field(field), _kind(TunableKind::Text), _builtIn(builtIn) {}

TunableValue Tunable::Zero() const {
  return std::visit([]<typename T>(const T&) { return TunableValue(T{}); }, _builtIn);
}

TunableValue Tunable::Get(const Preferences& preferences) const {
  return std::visit([&](auto field) { return TunableValue(preferences.*field); }, _field);
}

void Tunable::Load(Preferences& preferences) const {
  // The built-in's type decides which type is looked up in the store.
  const auto read = [this]<typename T>(const T& builtIn) {
    return TunableValue(Store::Current().Find<T>(key).value_or(builtIn));
  };
  Put(preferences, std::visit(read, _builtIn));
}

void Tunable::Save(const Preferences& preferences) const {
  std::visit([&](auto field) { Store::Current().Set(key, preferences.*field); }, _field);
}

void Tunable::ApplyDefault(const TunableValue& value) const {
  if (_inDefaultValues && !(_ignoresZero && value == Zero())) Put(Preferences::Instance(), value);
}

void Tunable::ApplyTestCase(const TunableValue& value) const {
  if (_inTestCases && CarriesData(value)) Put(Preferences::Instance(), value);
}

// Obeys the same rules as a file default, so a row outside the default values is left alone.
// Without FailingOverTo the value is the built-in one.
void Tunable::ApplyFailover() const { ApplyDefault(_failover); }

void Tunable::Put(Preferences& preferences, const TunableValue& value) const {
  const bool isAccepted = Accepts(value);
  if (!isAccepted) engine::Log::Warning("The value given for \"{}\" is unusable; using its default.", key);
  const TunableValue& taken = isAccepted ? value : _builtIn;
  std::visit([&]<typename T>(T Preferences::*field) { preferences.*field = std::get<T>(taken); }, _field);
}

bool Tunable::Accepts(const TunableValue& value) const {
  // The type is compared first because the checks below, and std::get in Put, rely on it.
  if (value.index() != _builtIn.index()) return false;
  if (_kind == TunableKind::Float && !std::isfinite(std::get<float>(value))) return false;
  return !_requirement || _requirement(value);
}

Tunable& Tunable::NotInFile() {
  _inDefaultValues = false;
  _inTestCases = false;
  return *this;
}

Tunable& Tunable::OnlyInTestCases() {
  _inDefaultValues = false;
  return *this;
}

Tunable& Tunable::IgnoringZero() {
  _ignoresZero = true;
  return *this;
}

// On such a row 0 keeps the held value, while -1 goes on to Put, is refused and gives the
// built-in.
Tunable& Tunable::IgnoringZeroAndBelow() { return IgnoringZero().Requiring(IsNotNegative); }

Tunable& Tunable::FlagNamed(const char* member) {
  // Only the form in the file changes; the field and its built-in stay int.
  _kind = TunableKind::Flag;
  fileMember = member;
  return *this;
}

Tunable& Tunable::FailingOverTo(TunableValue value) {
  _failover = std::move(value);
  return *this;
}

Tunable& Tunable::Requiring(Requirement requirement) {
  _requirement = requirement;
  return *this;
}

}  // namespace pelvaro
