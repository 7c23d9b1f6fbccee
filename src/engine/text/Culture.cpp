/*
 * Keeps one decimal separator in a Slot, set directly or from the environment's numeric locale,
 * and swaps it into numbers already written with a point.
 */
#include "engine/text/Culture.h"

#include <langinfo.h>

#include <clocale>

#include "engine/scene/App.h"

namespace engine {
namespace {

struct NumberStyle {
  std::string decimalSeparator = ".";
};

}  // namespace

void Culture::AdoptDeviceSettings() {
  const locale_t device = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!device) return;
  // The string parameter takes its own copy of the separator, so freelocale cannot invalidate it.
  SetDecimalSeparator(nl_langinfo_l(RADIXCHAR, device));
  freelocale(device);
}

void Culture::SetDecimalSeparator(std::string separator) {
  Slot<NumberStyle>().decimalSeparator = std::move(separator);
}

std::string Culture::Localise(std::string number) {
  const size_t point = number.find('.');
  if (point != std::string::npos && App::IsRunning())
    number.replace(point, 1, Slot<NumberStyle>().decimalSeparator);
  return number;
}

}  // namespace engine
