/*
 * Reports the use of an empty `Ref` with an error that names the type.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

void ThrowEmptyRef(const std::type_info& type) {
  // The demangled name is allocated with `malloc`, hence `std::free`; when it is null the raw name
  // serves.
  const std::unique_ptr<char, void (*)(void*)> name{
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
  throw std::logic_error(std::string("Used an empty reference to ") + (name ? name.get() : type.name()));
}

}  // namespace engine
