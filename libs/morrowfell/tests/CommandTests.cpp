#include <morrowfell/Command.h>
#include <morrowfell/SignalManager.h>

#include <boost/signals2/connection.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Morrowfell {
namespace {

class Calculation : public Command {
 public:
  std::string LogTitle() const override { return "Calculation C1"; }
  std::string Description() const override { return "test calculation"; }
  void PreExecute() override {
    ++pre;
    if (pre_action) pre_action(*this);
  }
  void Execute() override {
    ++executed;
    if (action) action(*this);
  }
  void PostExecute() override { ++post; }
  bool IsValidation() const override { return validation; }

  using Command::logs;
  using Command::Swap;

  std::function<void(Calculation&)> action;
  std::function<void(Calculation&)> pre_action;
  bool validation = false;
  int pre = 0, executed = 0, post = 0;
};

// The texts of a log, one line each, indented by depth.
void Dump(const std::shared_ptr<Message>& message, std::string& out, int depth = 0) {
  out += std::string(2 * depth, ' ') + message->Text() + " (" + std::to_string(message->Severity()) + ")\n";
  if (auto composite = std::dynamic_pointer_cast<CompositeMessage>(message)) {
    for (const auto& child : composite->children) Dump(child, out, depth + 1);
  }
}

std::string Dump(const std::shared_ptr<CompositeMessage>& root) {
  std::string out;
  Dump(root, out);
  return out;
}

struct Broadcasts {
  Broadcasts() {
    connection = SignalManager::Instance().ConnectToMessage([this](MessageSignalPtr message, bool flag) {
      texts.push_back(message->Text());
      flags.push_back(flag);
    });
  }
  std::vector<std::string> texts;
  std::vector<bool> flags;
  boost::signals2::scoped_connection connection;
};

TEST(Command, StateTransitions) {
  using S = Command::StateType;
  struct Case {
    const char* steps;  // s schedule, p suspend, r run, f run forced, x reset
    S state;
    int executed;
  };
  const Case cases[] = {
      {"", S::idle, 0},       {"s", S::scheduled, 0},  {"r", S::idle, 0},       {"f", S::done, 1},
      {"sr", S::done, 1},     {"srr", S::done, 1},     {"srf", S::done, 2},     {"srs", S::scheduled, 1},
      {"p", S::suspended, 0}, {"pf", S::suspended, 0}, {"ps", S::scheduled, 0}, {"psr", S::done, 1},
      {"srx", S::idle, 1},    {"sp", S::suspended, 0},
  };
  for (const auto& c : cases) {
    Calculation calculation;
    for (const char* step = c.steps; *step != '\0'; ++step) {
      switch (*step) {
        case 's': calculation.Schedule(); break;
        case 'p': calculation.Suspend(); break;
        case 'r': calculation.Run(false); break;
        case 'f': calculation.Run(true); break;
        case 'x': calculation.Reset(); break;
      }
    }
    EXPECT_EQ(calculation.State(), c.state) << c.steps;
    EXPECT_EQ(calculation.executed, c.executed) << c.steps;
  }
}

TEST(Command, RunLogsSectionsAndBroadcastsTheRootOnce) {
  Broadcasts broadcasts;
  Calculation calculation;
  EXPECT_EQ(Dump(calculation.RootLog()), "Calculation C1 (0)\n");  // before the first run
  calculation.action = [](Calculation& c) {
    c.LogInfo("start");
    Command::Logger section(c.logs, "Bearing");
    c.LogWarning("low margin");
    {
      Command::Logger inner(c.logs, "Sliding");
      c.LogInfo("ok");
    }
    c.LogInfo("after sliding");
  };
  calculation.Schedule();
  EXPECT_TRUE(calculation.Run(false));
  EXPECT_EQ(calculation.State(), Command::done);
  EXPECT_EQ(calculation.pre + calculation.executed + calculation.post, 3);
  EXPECT_EQ(Dump(calculation.RootLog()),
            "Calculation C1 (1)\n"
            "  start (0)\n"
            "  Bearing (1)\n"
            "    low margin (1)\n"
            "    Sliding (0)\n"
            "      ok (0)\n"
            "    after sliding (0)\n");
  EXPECT_EQ(broadcasts.texts, (std::vector<std::string>{"Calculation C1"}));
  EXPECT_EQ(broadcasts.flags, (std::vector<bool>{false}));
  EXPECT_EQ(calculation.logs.size(), 1u);  // every section closed
}

TEST(Command, AnExceptionFailsTheRunClosesItsSectionsAndStaysInside) {
  Broadcasts broadcasts;
  Calculation calculation;
  calculation.action = [](Calculation& c) {
    Command::Logger section(c.logs, "Bearing");
    Command::Logger inner(c.logs, "Factors");
    c.LogInfo("computing");
    throw std::runtime_error("division by zero");
  };
  EXPECT_FALSE(calculation.Run(true));
  EXPECT_EQ(calculation.State(), Command::failed);
  EXPECT_EQ(calculation.post, 0);
  EXPECT_EQ(calculation.logs.size(), 1u);
  EXPECT_EQ(Dump(calculation.RootLog()),
            "Calculation C1 (2)\n"
            "  Bearing (0)\n"
            "    Factors (0)\n"
            "      computing (0)\n"
            "  division by zero (2)\n");
  EXPECT_EQ(broadcasts.texts.size(), 1u);

  // A rerun starts a fresh log.
  calculation.action = nullptr;
  calculation.Rerun();
  EXPECT_EQ(calculation.State(), Command::done);
  EXPECT_EQ(Dump(calculation.RootLog()), "Calculation C1 (0)\n");
}

TEST(Command, ALoggerClosesItsSectionWhenAnExceptionLeavesTheScope) {
  Command::LogStack logs{std::make_shared<CompositeMessage>("root")};
  try {
    Command::Logger section(logs, "section");
    EXPECT_EQ(logs.size(), 2u);
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs.front()->children.size(), 1u);
}

TEST(Command, ASuspendedCommandDoesNotRunAndSaysSo) {
  Broadcasts broadcasts;
  Calculation calculation;
  calculation.Suspend();
  EXPECT_FALSE(calculation.Run(true));
  EXPECT_EQ(calculation.executed, 0);
  EXPECT_EQ(Dump(calculation.RootLog()),
            "Calculation C1 (1)\n"
            "  The calculation is suspended and cannot be run (1)\n");
  EXPECT_EQ(broadcasts.texts.size(), 1u);
}

TEST(Command, OnlyTheOutermostRunBroadcastsAndARunningCommandRefusesToRestart) {
  Broadcasts broadcasts;
  Calculation inner;
  Calculation outer;
  bool restarted = true;
  outer.pre_action = [&](Calculation& c) {
    inner.Run(true);
    restarted = c.Run(true);
    EXPECT_FALSE(c.Validate());
    c.Reset();  // refused while running
    c.Suspend();
    EXPECT_EQ(c.State(), Command::running);
  };
  outer.Run(true);
  EXPECT_FALSE(restarted);
  EXPECT_EQ(inner.State(), Command::done);
  EXPECT_EQ(outer.State(), Command::done);
  EXPECT_EQ(broadcasts.texts.size(), 1u);
}

TEST(Command, ValidateLeavesTheStateAndReportsErrors) {
  Broadcasts broadcasts;
  Calculation calculation;
  calculation.pre_action = [](Calculation& c) { c.LogWarning("only a warning"); };
  EXPECT_TRUE(calculation.Validate());
  EXPECT_EQ(calculation.State(), Command::idle);
  EXPECT_EQ(calculation.executed, 0);

  calculation.validation = true;
  calculation.action = [](Calculation&) { throw std::runtime_error("no stage"); };
  calculation.Schedule();
  EXPECT_FALSE(calculation.Validate());
  EXPECT_EQ(calculation.State(), Command::scheduled);
  EXPECT_EQ(calculation.executed, 1);
  EXPECT_TRUE(calculation.RootLog()->HasChildWithSeverity(Message::error));
  EXPECT_EQ(broadcasts.texts.size(), 2u);
}

TEST(Command, CopiesStartAfreshAndSwapExchangesStateAndLog) {
  Calculation original;
  original.Run(true);
  original.LogInfo("extra");
  Calculation copy(original);
  EXPECT_EQ(copy.State(), Command::idle);
  EXPECT_EQ(Dump(copy.RootLog()), "Calculation C1 (0)\n");
  EXPECT_NE(copy.RootLog(), original.RootLog());

  const auto original_log = original.RootLog();
  copy.Swap(original);
  EXPECT_EQ(copy.State(), Command::done);
  EXPECT_EQ(copy.RootLog(), original_log);
  EXPECT_EQ(original.State(), Command::idle);
}

}  // namespace
}  // namespace Morrowfell
