#pragma once
// Modules: each shared library (and the program) has one, holding its own compiled-in resource table.

#include <platform/ResourceTable.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace Morrowfell {

typedef void* ModuleHandle;           // a dlopen handle
typedef std::uintptr_t WindowHandle;  // a native window id; 0 = none

// Finds an already-loaded library by file name and takes a reference to it. A Windows-style name
// ("Vizerive.dll") is mapped to its Linux form. When the library is not loaded as a shared object (a static
// build) the program's own handle is returned, never null.
ModuleHandle LoadModule(const std::string& fileName);
// Gives back a reference taken by LoadModule; the program's own handle is left alone.
void FreeModule(ModuleHandle handle);
ModuleHandle ProgramModuleHandle();
std::filesystem::path ProgramFileName();
// The program's own resources; the platform's weak default is an empty table, the program defines its own.
const ResourceTable& ProgramResources();
// "Vizerive.dll", "libvizerive.so", "/x/libvizerive.so.1" -> "vizerive".
std::string ModuleKey(const std::string& fileName);

class Module {
 public:
  Module(const std::string& fileName, ModuleHandle handle);
  Module(const std::string& fileName, ModuleHandle handle, const ResourceTable& table);
  Module(const std::string& fileName, ModuleHandle handle, const ResourceTable& table, const std::string& name);
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  virtual ~Module();

  // The text of that number; an unknown number gives "" (and one diagnostic line per number).
  std::string LoadString(int id) const;
  bool HasString(int id) const;
  std::filesystem::path FileName() const { return file_name_; }
  std::string Name() const { return name_; }
  ModuleHandle Instance() const { return handle_; }
  ModuleHandle Handle() const { return handle_; }
  const ResourceTable& Resources() const { return *table_; }

 private:
  std::filesystem::path file_name_;
  ModuleHandle handle_;
  const ResourceTable* table_;
  std::string name_;
  mutable std::mutex reported_mutex_;
  mutable std::set<int> reported_;
};

// The program's own module.
class ApplicationModule : public Module {
 public:
  ApplicationModule();
};

// The table registered for a handle by a Module, or null.
const ResourceTable* FindResourceTable(ModuleHandle handle);

}  // namespace Morrowfell
