#include <morrowfell/Command.h>

#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace Morrowfell {

namespace {

// Running commands, nested ones included: only the outermost broadcasts its log.
std::atomic<int> running_depth{0};

class DepthGuard {
 public:
  DepthGuard() { ++running_depth; }
  ~DepthGuard() { --running_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  bool Outermost() const { return running_depth.load() == 1; }
};

}  // namespace

Command::Logger::Logger(LogStack& logs, const std::string& title)
    : logs_(logs), section_(std::make_shared<CompositeMessage>(title)) {
  if (!logs_.empty()) logs_.back()->AddChild(section_);
  logs_.push_back(section_);
}

Command::Logger::~Logger() {
  if (!logs_.empty() && logs_.back() == section_) {
    logs_.pop_back();
  } else {
    const auto found = std::find(logs_.begin(), logs_.end(), section_);
    if (found != logs_.end()) logs_.erase(found);
  }
}

Command::Command() = default;

Command::Command(const Command& /*other*/) : logs(), state_(idle), root_() {}

Command& Command::operator=(const Command& other) {
  if (this != &other) {
    state_ = idle;
    logs.clear();
    root_.reset();
  }
  return *this;
}

Command::~Command() = default;

void Command::Swap(Command& other) {
  std::swap(state_, other.state_);
  logs.swap(other.logs);
  std::swap(root_, other.root_);
}

void Command::Schedule() {
  if (state_ != running) state_ = scheduled;
}

void Command::Suspend() {
  if (state_ != running) state_ = suspended;
}

void Command::NewRootLog() {
  root_ = std::make_shared<CompositeMessage>(LogTitle());
  logs.assign(1, root_);
}

void Command::Broadcast() const { SignalManager::Instance().Broadcast(RootLog(), false); }

bool Command::Run(bool force) {
  if (state_ == running) return false;
  if (state_ == suspended) {
    NewRootLog();
    LogWarning(MorrowfellDLL::Instance().LoadString(1516));
    if (running_depth.load() == 0) Broadcast();
    return false;
  }
  if (state_ != scheduled && !force) return false;

  NewRootLog();
  state_ = running;
  bool outermost = false;
  {
    const DepthGuard depth;
    outermost = depth.Outermost();
    try {
      PreExecute();
      Execute();
      PostExecute();
      state_ = done;
    } catch (const std::exception& e) {
      logs.assign(1, root_);
      LogError(e.what());
      state_ = failed;
    } catch (...) {
      logs.assign(1, root_);
      state_ = failed;
      throw;
    }
  }
  logs.assign(1, root_);
  if (outermost) Broadcast();
  return state_ == done;
}

void Command::Rerun() {
  if (state_ == running) return;
  Reset();
  Schedule();
  Run(true);
}

bool Command::Validate() {
  if (state_ == running) return false;
  NewRootLog();
  bool outermost = false;
  {
    const DepthGuard depth;
    outermost = depth.Outermost();
    try {
      PreExecute();
      if (IsValidation()) Execute();
    } catch (const std::exception& e) {
      logs.assign(1, root_);
      LogError(e.what());
    }
  }
  logs.assign(1, root_);
  if (outermost) Broadcast();
  return root_->Severity() < Message::error;
}

bool Command::IsValidation() const { return false; }

std::shared_ptr<CompositeMessage> Command::RootLog() const {
  // Before the first run: an empty log bearing the title.
  if (!root_) root_ = std::make_shared<CompositeMessage>(LogTitle());
  return root_;
}

void Command::LogMessage(std::shared_ptr<Message> message) {
  if (!message) return;
  if (logs.empty()) logs.assign(1, RootLog());
  logs.back()->AddChild(std::move(message));
}

void Command::LogInfo(const std::string& text) {
  LogMessage(std::make_shared<LeafMessage>(text, Message::information));
}

void Command::LogWarning(const std::string& text) { LogMessage(std::make_shared<LeafMessage>(text, Message::warning)); }

void Command::LogError(const std::string& text) { LogMessage(std::make_shared<LeafMessage>(text, Message::error)); }

void Command::Reset() {
  if (state_ == running) return;
  state_ = idle;
  logs.clear();
  root_.reset();
}

void Command::PreExecute() {}

void Command::PostExecute() {}

void Command::Stop() {}

}  // namespace Morrowfell
