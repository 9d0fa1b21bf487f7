#include <reports/ReportsDLL.h>

extern const Morrowfell::ResourceTable reports_resources;

namespace Morrowfell {

namespace {
const char* const module_file = "libreports.so";
}

ReportsDLL::ReportsDLL() : Module(module_file, LoadModule(module_file), reports_resources) {}

ReportsDLL::~ReportsDLL() { FreeModule(Handle()); }

ReportsDLL& ReportsDLL::Instance() {
  static ReportsDLL instance;
  return instance;
}

}  // namespace Morrowfell
