#include <ui/ActionUpdater.h>

#include <ui/CommandGuard.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QThread>

#include <cstring>

namespace Morrowfell::UI {

namespace {

// Counts the application's events that may change what a command's state depends on: input, focus
// and activation, queued calls, the program's own timers, windows shown and hidden. Painting, layout,
// the pointer merely moving, the timers inside Qt's widgets (a cursor blinking) and the updaters' own
// timers are left out, and so is whatever an update pass sends while it runs: none of them changes a
// state, and counting them would keep the handlers running while nothing happens.
class Activity : public QObject {
 public:
  static Activity& Instance() {
    static QPointer<Activity> activity;
    if (!activity) activity = new Activity(QCoreApplication::instance());
    return *activity;
  }

  std::uint64_t Count() const { return count_; }
  void Quiet(const QObject* timer) { quiet_.insert(timer); }
  void Unquiet(const QObject* timer) { quiet_.remove(timer); }
  // While a pass runs, what it causes is not counted.
  int passing = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (passing == 0 && Counts(watched, event)) ++count_;
    return false;
  }

 private:
  explicit Activity(QCoreApplication* application) : QObject(application) {
    if (application) application->installEventFilter(this);
  }

  bool Counts(const QObject* watched, const QEvent* event) const {
    switch (event->type()) {
      case QEvent::Timer: {
        // A QTimer's or a single shot's timeout runs the program's own code; Qt's widgets time their
        // own work with plain timer events.
        if (quiet_.contains(watched)) return false;
        if (qobject_cast<const QTimer*>(watched)) return true;
        return std::strcmp(watched->metaObject()->className(), "QSingleShotTimer") == 0;
      }
      case QEvent::Paint:
      case QEvent::UpdateRequest:
      case QEvent::UpdateLater:
      case QEvent::LayoutRequest:
      case QEvent::Polish:
      case QEvent::PolishRequest:
      case QEvent::MouseMove:
      case QEvent::HoverMove:
      case QEvent::HoverEnter:
      case QEvent::HoverLeave:
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::ToolTip:
      case QEvent::StatusTip: return false;
      default: return true;
    }
  }

  std::uint64_t count_ = 0;
  QSet<const QObject*> quiet_;
};

}  // namespace

ActionUpdater::ActionUpdater(QObject* parent) : QObject(parent) {
  // The dispatcher says when the loop is about to block; the timer then runs the handlers once the
  // pending events are done, so an update never interrupts a command.
  timer_.setSingleShot(true);
  timer_.setInterval(50);
  connect(&timer_, &QTimer::timeout, this, &ActionUpdater::UpdateActions);
  Activity::Instance().Quiet(&timer_);
  if (auto* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread())) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &ActionUpdater::Schedule);
  }
}

ActionUpdater::~ActionUpdater() { Activity::Instance().Unquiet(&timer_); }

void ActionUpdater::Add(QAction* action, Handler handler) {
  entries_.push_back({action, std::move(handler)});
  invalidated_ = true;
}

void ActionUpdater::Invalidate() { invalidated_ = true; }

void ActionUpdater::Schedule() {
  if (timer_.isActive() || updating_) return;
  if (invalidated_ || Activity::Instance().Count() != seen_) timer_.start();
}

void ActionUpdater::UpdateActions() {
  if (updating_) return;
  Activity& activity = Activity::Instance();
  updating_ = true;
  ++activity.passing;
  invalidated_ = false;
  seen_ = activity.Count();
  ++passes_;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    QAction* action = entries_[i].action;
    if (!action) continue;
    Handler handler = entries_[i].handler;
    CommandGuard::Run([&] { handler(*action); });
  }
  --activity.passing;
  updating_ = false;
}

}  // namespace Morrowfell::UI
