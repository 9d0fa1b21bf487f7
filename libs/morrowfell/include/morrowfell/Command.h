#pragma once
// A calculation's state and log; a mixin of the scenario commands.

#include <morrowfell/Message.h>

#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

class Command {
 public:
  enum StateType : int { idle = 0, scheduled = 1, suspended = 2, running = 3, done = 4, failed = 5 };

  // Open log sections, root first.
  typedef std::vector<std::shared_ptr<CompositeMessage>> LogStack;

  // Opens a titled section inside the innermost open one (the root when none) for its scope; closes
  // it also when an exception leaves the scope.
  class Logger {
   public:
    Logger(LogStack& logs, const std::string& title);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

   private:
    LogStack& logs_;
    std::shared_ptr<CompositeMessage> section_;
  };

  virtual ~Command();

  StateType State() const { return state_; }
  void Schedule();
  void Suspend();
  // Runs when scheduled (with force also when idle, done or failed); true when done.
  bool Run(bool force);
  void Rerun();
  // PreExecute (and Execute for validations) in a fresh log, state unchanged; true when the log
  // holds no error.
  bool Validate();
  virtual bool IsValidation() const;

  // The root of the last log.
  std::shared_ptr<CompositeMessage> RootLog() const;

  void LogInfo(const std::string& text);
  void LogWarning(const std::string& text);
  void LogError(const std::string& text);
  void LogMessage(std::shared_ptr<Message> message);

  virtual std::string LogTitle() const = 0;
  virtual std::string Description() const = 0;
  // Back to idle with an empty log (refused while running).
  virtual void Reset();
  virtual void PreExecute();
  virtual void Execute() = 0;
  virtual void PostExecute();
  virtual void Stop();

 protected:
  Command();
  // A copy has not run: it starts idle with an empty log, and a copy assignment makes the target so.
  Command(const Command& other);
  Command& operator=(const Command& other);
  // A move carries the state and the log, so a swap of two commands exchanges them.
  Command(Command&&) = default;
  Command& operator=(Command&&) = default;
  // Swaps state and log.
  void Swap(Command& other);

  LogStack logs;

 private:
  void NewRootLog();
  void Broadcast() const;

  StateType state_ = idle;
  mutable std::shared_ptr<CompositeMessage> root_;
};

}  // namespace Morrowfell
