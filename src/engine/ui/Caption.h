#pragma once

#include <functional>
#include <string>

#include "engine/text/Localisation.h"

namespace engine {

/// What a label says: a fixed text, or one that is worked out each time it is shown.
class Caption {
 public:
  Caption() = default;
  Caption(std::string text) : _text(std::move(text)) {}
  Caption(const char* text) : _text(text) {}
  explicit Caption(std::function<std::string()> source) : _source(std::move(source)) {}

  std::string Text() const { return _source ? _source() : _text; }

 private:
  std::string _text;
  std::function<std::string()> _source;
};

/// The translation of `key`, in whatever language is current when it is shown.
template <class... Args>
Caption Localised(std::string key, Args... args) {
  return Caption([=] { return std::string(Tr(key, args...)); });
}

}  // namespace engine
