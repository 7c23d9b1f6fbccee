#pragma once

#include <string>
#include <variant>

namespace pelvaro {

class Preferences;

using TunableValue = std::variant<int, float, std::string>;

/// How a value is written in the A/B file. A flag is true or false there, and the int 1 or 0 here.
enum class TunableKind { Int, Float, Text, Flag };

/// Above zero, or not empty.
bool CarriesData(const TunableValue& value);
/// For a time, a price, a count or a factor: below zero it would turn the rule that reads it around.
bool IsNotNegative(const TunableValue& value);

/// All there is to know about one field of Preferences: how it is stored, and what the A/B file and
/// the failover may do to it.
class Tunable {
 public:
  using Requirement = bool (*)(const TunableValue&);

  Tunable(const char* key, int Preferences::*field, int builtIn);
  Tunable(const char* key, float Preferences::*field, float builtIn);
  Tunable(const char* key, std::string Preferences::*field, const char* builtIn);

  TunableKind Kind() const { return _kind; }
  const TunableValue& BuiltIn() const { return _builtIn; }
  bool InDefaultValues() const { return _inDefaultValues; }
  bool InTestCases() const { return _inTestCases; }

  /// What a member missing from the file reads as.
  TunableValue Zero() const;

  TunableValue Get(const Preferences& preferences) const;
  void Load(Preferences& preferences) const;
  void Save(const Preferences& preferences) const;

  // These three write Preferences::Instance() in memory, and do nothing on a row that they do not concern.
  // A value that the game cannot run with gives a warning and the built-in default.
  void ApplyDefault(const TunableValue& value) const;
  void ApplyTestCase(const TunableValue& value) const;  ///< Only a value that carries data.
  void ApplyFailover() const;

  // For writing the table.
  Tunable& NotInFile();
  Tunable& OnlyInTestCases();
  Tunable& IgnoringZero();
  /// Ignoring zero, and taking a negative value as unusable: for a time, a count or a factor that the file
  /// may leave at 0 to keep what is held.
  Tunable& IgnoringZeroAndBelow();
  Tunable& FlagNamed(const char* member);
  Tunable& FailingOverTo(TunableValue value);
  Tunable& Requiring(Requirement requirement);

  const char* key;
  const char* fileMember = key;

 private:
  void Put(Preferences& preferences, const TunableValue& value) const;
  bool Accepts(const TunableValue& value) const;

  std::variant<int Preferences::*, float Preferences::*, std::string Preferences::*> _field;
  TunableKind _kind;
  TunableValue _builtIn;
  TunableValue _failover = _builtIn;
  Requirement _requirement = nullptr;
  bool _inDefaultValues = true;
  bool _inTestCases = true;
  bool _ignoresZero = false;
};

}  // namespace pelvaro
