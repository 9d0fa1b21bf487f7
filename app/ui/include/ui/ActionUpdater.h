#pragma once
// Runs the update handlers of the actions (enable, check, caption) when the event loop is about to
// wait for events, at most once per pass, and on demand.

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

namespace Morrowfell::UI {

class ActionUpdater : public QObject {
  Q_OBJECT
 public:
  typedef std::function<void(QAction&)> Handler;

  explicit ActionUpdater(QObject* parent = nullptr);

  // The handler runs for that action on every update pass while the action exists.
  void Add(QAction* action, Handler handler);
  // Runs every handler now, each through the command guard.
  void UpdateActions();
  std::size_t Count() const { return entries_.size(); }

 private:
  void Schedule();

  struct Entry {
    QPointer<QAction> action;
    Handler handler;
  };
  std::vector<Entry> entries_;
  QTimer timer_;
  bool updating_ = false;
};

}  // namespace Morrowfell::UI
