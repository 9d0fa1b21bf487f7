#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The report library's own module: the yes/no texts of the recorded fields.
class ReportsDLL : public Module {
 public:
  static ReportsDLL& Instance();

  ReportsDLL(const ReportsDLL&) = delete;
  ReportsDLL& operator=(const ReportsDLL&) = delete;
  ~ReportsDLL() override;

 private:
  ReportsDLL();
};

}  // namespace Morrowfell
