#pragma once
// The printable report frame.

#include <QWidget>

namespace Morrowfell {

class TMfReporter : public QWidget {
  Q_OBJECT
 public:
  explicit TMfReporter(QWidget* parent = nullptr);
};

}  // namespace Morrowfell
