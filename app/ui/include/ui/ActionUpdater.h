#pragma once
// Runs the update handlers of the actions (enable, check, caption) when the event loop is about to
// wait for events after something happened that may change a command's state, at most once per pass,
// and on demand. While nothing happens (no input, no queued call, no timer of the program's own, no
// Invalidate) the handlers do not run: an idle program stays idle.

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

namespace Morrowfell::UI {

class ActionUpdater : public QObject {
  Q_OBJECT
 public:
  typedef std::function<void(QAction&)> Handler;

  explicit ActionUpdater(QObject* parent = nullptr);
  ~ActionUpdater() override;

  // The handler runs for that action on every update pass while the action exists.
  void Add(QAction* action, Handler handler);
  // Runs every handler now, each through the command guard.
  void UpdateActions();
  // The states may have changed without an event the updater sees (a signal of the hub, say): the
  // handlers run when the loop next goes idle.
  void Invalidate();
  std::size_t Count() const { return entries_.size(); }
  // How many update passes have run: a seam for tests.
  std::size_t Passes() const { return passes_; }

 private:
  void Schedule();

  struct Entry {
    QPointer<QAction> action;
    Handler handler;
  };
  std::vector<Entry> entries_;
  QTimer timer_;
  bool updating_ = false;
  bool invalidated_ = true;
  // The count of the application's events that may change a state, as it stood at the last pass.
  std::uint64_t seen_ = 0;
  std::size_t passes_ = 0;
};

}  // namespace Morrowfell::UI
