/*
 * Turns a std::type_info into a readable class name, keeping each result in a cache that all
 * callers share under one mutex, and falls back to the raw name when demangling fails.
 */
#include <morrowfell/ClassName.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Morrowfell {

std::string ClassName(const std::type_info& type) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::string> cache;
  const std::lock_guard<std::mutex> lock(mutex);
  const auto found = cache.find(type);
  if (found != cache.end()) return found->second;

  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
  cache.emplace(type, name);
  return name;
}

}  // namespace Morrowfell
