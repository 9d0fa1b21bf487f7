#pragma once
// The run-time class name used as the key of every registry: demangled, namespaces joined by "::"
// ("Morrowfell::Corvale::Stage").

#include <string>
#include <typeinfo>

namespace Morrowfell {

std::string ClassName(const std::type_info& type);

// The name of the object's dynamic type.
template <class T>
std::string ClassName(const T& object) {
  return ClassName(typeid(object));
}

}  // namespace Morrowfell
