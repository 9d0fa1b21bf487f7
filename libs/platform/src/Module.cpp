#include <platform/Module.h>

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <system_error>
#include <vector>

namespace Morrowfell {

namespace {

std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

// Which table belongs to which handle, for ModuleVersionInfo(handle).
std::map<ModuleHandle, const ResourceTable*>& Registry() {
  static std::map<ModuleHandle, const ResourceTable*> registry;
  return registry;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The library file names to try for a module name, most specific first.
std::vector<std::string> CandidateNames(const std::string& fileName) {
  const std::string base = std::filesystem::path(fileName).filename().string();
  const std::string lower = Lower(base);
  if (EndsWith(lower, ".dll") || EndsWith(lower, ".exe")) {
    const std::string stem = base.substr(0, base.size() - 4);
    return {"lib" + stem + ".so", "lib" + Lower(stem) + ".so"};
  }
  if (fileName.find('/') != std::string::npos) return {fileName, base};
  return {base};
}

constinit const ResourceTable empty_program_table{"", {}, {}, {}, {}, nullptr};

}  // namespace

std::string ModuleKey(const std::string& fileName) {
  std::string name = Lower(std::filesystem::path(fileName).filename().string());
  // Strip version suffixes ".so.1.2", then the extension, then the "lib" prefix.
  const auto so = name.find(".so");
  if (so != std::string::npos && (so + 3 == name.size() || name[so + 3] == '.')) {
    name.erase(so);
  } else {
    for (const char* ext : {".dll", ".exe"}) {
      if (EndsWith(name, ext)) name.erase(name.size() - 4);
    }
  }
  if (name.rfind("lib", 0) == 0 && name.size() > 3) name.erase(0, 3);
  return name;
}

ModuleHandle ProgramModuleHandle() {
  static ModuleHandle handle = ::dlopen(nullptr, RTLD_LAZY);
  return handle;
}

std::filesystem::path ProgramFileName() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

ModuleHandle LoadModule(const std::string& fileName) {
  for (const auto& name : CandidateNames(fileName)) {
    if (ModuleHandle handle = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD)) return handle;
  }
  return ProgramModuleHandle();
}

void FreeModule(ModuleHandle handle) {
  if (handle != nullptr && handle != ProgramModuleHandle()) ::dlclose(handle);
}

const ResourceTable* FindResourceTable(ModuleHandle handle) {
  std::lock_guard lock(RegistryMutex());
  const auto found = Registry().find(handle);
  return found == Registry().end() ? nullptr : found->second;
}

Module::Module(const std::string& fileName, ModuleHandle handle) : Module(fileName, handle, empty_program_table) {}

Module::Module(const std::string& fileName, ModuleHandle handle, const ResourceTable& table)
    : Module(fileName, handle, table, std::filesystem::path(fileName).stem().string()) {}

Module::Module(const std::string& fileName, ModuleHandle handle, const ResourceTable& table, const std::string& name)
    : file_name_(fileName), handle_(handle), table_(&table), name_(name) {
  // The program's handle stands for every statically linked module; the program keeps its own block.
  if (handle != nullptr && handle != ProgramModuleHandle()) {
    std::lock_guard lock(RegistryMutex());
    Registry()[handle] = &table;
  }
}

Module::~Module() {
  std::lock_guard lock(RegistryMutex());
  const auto found = Registry().find(handle_);
  if (found != Registry().end() && found->second == table_) Registry().erase(found);
}

namespace {

const StringEntry* FindString(const ResourceTable& table, int id) {
  const auto found = std::lower_bound(table.strings.begin(), table.strings.end(), id,
                                      [](const StringEntry& entry, int key) { return entry.id < key; });
  return found != table.strings.end() && found->id == id ? &*found : nullptr;
}

}  // namespace

std::string Module::LoadString(int id) const {
  if (const StringEntry* entry = FindString(*table_, id)) return std::string(entry->text);
  std::lock_guard lock(reported_mutex_);
  if (reported_.insert(id).second) {
    std::clog << "Module " << table_->module << ": no text " << id << std::endl;
  }
  return {};
}

bool Module::HasString(int id) const { return FindString(*table_, id) != nullptr; }

ApplicationModule::ApplicationModule()
    : Module(ProgramFileName().string(), ProgramModuleHandle(), ProgramResources()) {}

}  // namespace Morrowfell

// Weak default: a program without resources of its own. The program defines the strong one.
__attribute__((weak)) const Morrowfell::ResourceTable& Morrowfell::ProgramResources() { return empty_program_table; }
