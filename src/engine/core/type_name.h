#pragma once

#include <string>
#include <typeinfo>

namespace raxen {

/// A class's name with its namespace: "raxen::SoundManager".
std::string FullTypeName(const std::type_info& type);

/// A class's name alone: "SoundManager".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace raxen
