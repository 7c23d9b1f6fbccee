#pragma once

#include <string>
#include <variant>
#include <vector>

namespace pelvaro {

struct EventParam {
  std::string name;
  std::variant<std::string, int, double> value;
};

/// The parameters of an analytics event, in the order they are sent.
using EventParams = std::vector<EventParam>;

}  // namespace pelvaro
