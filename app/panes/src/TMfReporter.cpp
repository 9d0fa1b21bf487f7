#include <panes/TMfReporter.h>

namespace Morrowfell {

TMfReporter::TMfReporter(QWidget* parent) : QWidget(parent) {
  setObjectName("Reporter");
  setMinimumSize(120, 100);
}

}  // namespace Morrowfell
