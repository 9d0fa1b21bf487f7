#include <panes/TMfGraphPaper.h>

namespace Morrowfell {

TMfGraphPaper::TMfGraphPaper(QWidget* parent) : QWidget(parent) {
  setObjectName("GraphPaper");
  setMinimumSize(120, 100);
}

void TMfGraphPaper::RefreshGraph() {}

}  // namespace Morrowfell
