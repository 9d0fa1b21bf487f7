#pragma once
// The chart frame: graphs of results against depth. No calculation of this release produces them.

#include <QAction>
#include <QWidget>

namespace Morrowfell {

class TMfGraphPaper : public QWidget {
  Q_OBJECT
 public:
  explicit TMfGraphPaper(QWidget* parent = nullptr);
  // The kind the main window writes before RefreshGraph (0 load against displacement, 1 Chin plot,
  // 3 to 8 forces and moments, 9 to 12 stresses against depth).
  int graph_kind = 0;
  void RefreshGraph();
};

}  // namespace Morrowfell
