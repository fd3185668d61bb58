// The type names that Singleton<T> gives its objects and its log lines.
#include "shell/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string SingletonTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Keep the class name only; qualifiers inside template arguments are left alone.
  const std::size_t end = name.find('<');
  const std::size_t cut = name.rfind("::", end);
  if (cut != std::string::npos) name.erase(0, cut + 2);
  return name;
}
