#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the project-information library: its texts (category, role names, row captions,
// header labels), pictures and cursors.
class ProjectDLL : public Module {
 public:
  static ProjectDLL& Instance();

  ProjectDLL(const ProjectDLL&) = delete;
  ProjectDLL& operator=(const ProjectDLL&) = delete;
  ~ProjectDLL() override;

 private:
  ProjectDLL();
};

}  // namespace Morrowfell
