#include <ui/ActionUpdater.h>

#include <ui/CommandGuard.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

namespace Morrowfell::UI {

ActionUpdater::ActionUpdater(QObject* parent) : QObject(parent) {
  // The dispatcher says when the loop is about to block; a zero timer then runs the handlers once
  // the pending events are done, so an update never interrupts a command.
  timer_.setSingleShot(true);
  timer_.setInterval(50);
  connect(&timer_, &QTimer::timeout, this, &ActionUpdater::UpdateActions);
  if (auto* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread())) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &ActionUpdater::Schedule);
  }
}

void ActionUpdater::Add(QAction* action, Handler handler) { entries_.push_back({action, std::move(handler)}); }

void ActionUpdater::Schedule() {
  if (!timer_.isActive() && !updating_) timer_.start();
}

void ActionUpdater::UpdateActions() {
  if (updating_) return;
  updating_ = true;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    QAction* action = entries_[i].action;
    if (!action) continue;
    Handler handler = entries_[i].handler;
    CommandGuard::Run([&] { handler(*action); });
  }
  updating_ = false;
}

}  // namespace Morrowfell::UI
