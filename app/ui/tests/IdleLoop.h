#pragma once
// Real event loops for the tests of the idle updates: they wait for events and so go idle. Each ends by
// a plain timer event, which the updaters do not count as something that happened, so the loop itself
// wakes no updater.

#include <ui/ActionUpdater.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimerEvent>

namespace Morrowfell::UI::Testing {

// Runs an event loop for that many milliseconds.
inline void RunIdle(int milliseconds) {
  struct Stop : QObject {
    explicit Stop(QEventLoop& loop) : loop(loop) {}
    void timerEvent(QTimerEvent*) override { loop.quit(); }
    QEventLoop& loop;
  };
  QEventLoop loop;
  Stop stop(loop);
  stop.startTimer(milliseconds);
  loop.exec();
}

// Runs event loops until the updater's next pass, within a generous bound; true when it came.
inline bool NextPass(const ActionUpdater& updater) {
  const std::size_t before = updater.Passes();
  QElapsedTimer clock;
  clock.start();
  while (updater.Passes() == before && clock.elapsed() < 10000) RunIdle(20);
  return updater.Passes() != before;
}

}  // namespace Morrowfell::UI::Testing
