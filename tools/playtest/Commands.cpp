/*
 * Drives the game from lines of text and answers each command with one line of JSON. A line is
 * split by `Words`, its first word is looked up in a table of functions, and the function found
 * takes the remaining words and adds its results to the answer. Errors are thrown as exceptions
 * and become an answer with "ok" false, so a bad command does not end the session.
 */
#include "playtest/Commands.h"

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/Sight.h"

namespace pelvaro {
namespace {

using engine::Store;
using engine::Vec2;
using nlohmann::json;

/// The words after a command.
class Words {
 public:
  explicit Words(const std::string& line) : _stream(line) {}

  template <class T>
  T Next(const char* what) {
    T value;
    // A missing word and one that does not parse as `T` both end here.
    if (!(_stream >> value)) throw std::invalid_argument(std::string("Expected ") + what);
    return value;
  }
  double Seconds() {
    const auto seconds = Next<double>("a number of seconds");
    if (seconds < 0) throw std::invalid_argument("Time cannot run backwards");
    return seconds;
  }
  // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
  // would have no such order.
  Vec2 Point() { return {Next<float>("x"), Next<float>("y")}; }
  // Skips the blanks before the text but keeps those inside it; with nothing left the result is
  // empty, not an error.
  std::string Rest() {
    std::string rest;
    std::getline(_stream >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream _stream;
};

json Describe(const std::vector<Seen>& things, bool withEnabled) {
  json list = json::array();
  for (const Seen& seen : things) {
    const glm::ivec2 corner = glm::round(seen.rect.min), size = glm::round(seen.rect.Size());
    list.push_back(
        {{"name", seen.name}, {"text", seen.text}, {"rect", {corner.x, corner.y, size.x, size.y}}});
    if (withEnabled) list.back()["enabled"] = seen.enabled;
  }
  return list;
}

/// Calls `use` with a value of the type that `kind` names.
template <class Use>
void WithKind(const std::string& kind, Use use) {
  // The value passed on matters for its type alone: `Get` ignores it and `Set` overwrites it.
  if (kind == "int") return use(int{});
  if (kind == "float") return use(float{});
  if (kind == "text") return use(std::string{});
  throw std::invalid_argument("The kind is int, float or text, not " + kind);
}

void Get(Driver& driver, Words& words, json& answer) {
  WithKind(words.Next<std::string>("a kind"), [&]<class T>(T) {
    driver.WithStore([&](Store& store) {
      // The key is all the rest of the line, so it may hold spaces here, unlike in `Set`. A key
      // that is not found answers null and still counts as done.
      const auto value = store.Find<T>(words.Rest());
      answer["value"] = value ? json(*value) : json();
    });
  });
}

void Set(Driver& driver, Words& words, json&) {
  WithKind(words.Next<std::string>("a kind"), [&]<class T>(T value) {
    // The key is a single word because the value follows it: "int CurrentLevel 4" stores 4 under
    // "CurrentLevel".
    const auto key = words.Next<std::string>("a key");
    if constexpr (std::is_same_v<T, std::string>) {
      value = words.Rest();
    } else {
      value = words.Next<T>("a number");
    }
    driver.WithStore([&](Store& store) { store.Set<T>(key, value); });
  });
}

void Tap(Driver& driver, Words& words, json&) {
  const std::string target = words.Rest();
  Vec2 point;
  // Two leading numbers make a point and anything else is a name: "120 300" taps that point, while
  // "okayButton" or a lone "120" is looked up as a control.
  std::istringstream(target) >> point.x >> point.y ? driver.Tap(point) : driver.Tap(target);
}

void Drag(Driver& driver, Words& words, json&) {
  const Vec2 from = words.Point(), to = words.Point();
  driver.Drag(from, to, words.Seconds());
}

void Scroll(Driver& driver, Words& words, json&) {
  // Read in a statement of its own, because the arguments of one call could take their words from
  // the stream in either order.
  const Vec2 point = words.Point();
  driver.Scroll(point, words.Next<float>("a number of steps"));
}

void Screen(Driver&, Words&, json& answer) {
  answer["texts"] = Describe(VisibleTexts(), false);
  answer["controls"] = Describe(ReachableControls(), true);
}

void Stats(Driver& driver, Words&, json& answer) {
  const FrameCosts costs = driver.Stats();
  answer.update({{"logicMs", costs.logicMs},
                 {"drawMs", costs.drawMs},
                 {"triangles", costs.triangles},
                 {"drawCalls", costs.drawCalls},
                 {"objects", costs.objects},
                 {"memoryMb", costs.memoryMb}});
}

// The entries are plain function pointers, so a command keeps no state here and works on the
// driver, the words and the answer it is handed.
const std::map<std::string, void (*)(Driver&, Words&, json&)> kCommands{
    {"launch", [](Driver& driver, Words& words, json&) { driver.Launch(words.Rest()); }},
    {"quit", [](Driver& driver, Words&, json&) { driver.Quit(); }},
    {"kill", [](Driver& driver, Words&, json&) { driver.Kill(); }},
    {"wait", [](Driver& driver, Words& words, json&) { driver.Wait(words.Seconds()); }},
    {"away", [](Driver& driver, Words& words, json&) { driver.Away(words.Seconds()); }},
    {"tap", Tap},
    {"drag", Drag},
    {"scroll", Scroll},
    {"key", [](Driver& driver, Words& words, json&) { driver.Key(words.Rest()); }},
    {"type", [](Driver& driver, Words& words, json&) { driver.Type(words.Rest()); }},
    {"screen", Screen},
    {"state", [](Driver&, Words&, json& answer) { answer.update(GameState()); }},
    {"get", Get},
    {"set", Set},
    {"autoplay", [](Driver& driver, Words& words, json&) { Autoplay(driver, words.Seconds()); }},
    {"shot", [](Driver& driver, Words& words, json&) { driver.Shot(words.Rest()); }},
    {"stats", Stats},
};

json Answer(Driver& driver, const std::string& line) {
  try {
    Words words(line);
    const auto name = words.Next<std::string>("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::invalid_argument("There is no command " + name);
    // Starts as a success that the command adds to; if the command throws, this answer is dropped
    // with whatever it had gathered.
    json answer{{"ok", true}};
    command->second(driver, words, answer);
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace

bool RunCommands(Driver& driver, std::istream& input, std::ostream& output) {
  bool allDone = true;
  for (std::string line; std::getline(input, line);) {
    // A blank line gets no answer, so whoever pairs answers with lines must not count it.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const json answer = Answer(driver, line);
    // One failure makes the final result false, but the commands after it still run.
    allDone = allDone && answer["ok"].get<bool>();
    // The indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, since `dump` would
    // otherwise throw outside the handler in `Answer`. `endl` flushes, so a caller on a pipe can
    // read the answer before sending the next command.
    output << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
  }
  // The end of the input also ends a game still running, by a clean quit and not a kill.
  if (driver.IsRunning()) driver.Quit();
  return allDone;
}

}  // namespace pelvaro
