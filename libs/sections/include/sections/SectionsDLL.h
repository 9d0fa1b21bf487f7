#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the sections library: its texts, pictures and cursors.
class SectionsDLL : public Module {
 public:
  static SectionsDLL& Instance();

  SectionsDLL(const SectionsDLL&) = delete;
  SectionsDLL& operator=(const SectionsDLL&) = delete;
  ~SectionsDLL() override;

 private:
  SectionsDLL();
};

}  // namespace Morrowfell
