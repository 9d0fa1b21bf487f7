#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>

#include "TestSupport.h"

#include <boost/signals2/connection.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Morrowfell {
namespace {

TEST(SignalManager, AScopedConnectionIsReleasedWithItsOwner) {
  auto& hub = SignalManager::Instance();
  int calls = 0;
  {
    boost::signals2::scoped_connection connection = hub.ConnectToScaleChanged([&](int) { ++calls; });
    hub.ScaleChanged(100);
    EXPECT_EQ(calls, 1);
  }
  hub.ScaleChanged(50);
  EXPECT_EQ(calls, 1);
}

TEST(SignalManager, EverySlotRunsBeforeTheEmitterReturnsInConnectionOrder) {
  auto& hub = SignalManager::Instance();
  std::vector<std::string> order;
  boost::signals2::scoped_connection a = hub.ConnectToCreateRequested([&](const std::string& n) { order.push_back("a:" + n); });
  boost::signals2::scoped_connection b = hub.ConnectToCreateRequested([&](const std::string& n) { order.push_back("b:" + n); });
  boost::signals2::scoped_connection c =
      hub.ConnectToCreateRequested([&](const std::string& n) { order.push_back("c:" + n); }, boost::signals2::at_front);
  hub.CreateRequested("Pad Footing");
  EXPECT_EQ(order, (std::vector<std::string>{"c:Pad Footing", "a:Pad Footing", "b:Pad Footing"}));
}

TEST(SignalManager, ASlotMayEmitItsOwnSignalAndDisconnectItself) {
  auto& hub = SignalManager::Instance();
  std::vector<int> seen;
  boost::signals2::scoped_connection self;
  self = hub.ConnectToScaleChanged([&](int scale) {
    seen.push_back(scale);
    if (scale == 100) {
      self.disconnect();
      hub.ScaleChanged(200);  // re-entrant emission; this slot is gone already
    }
  });
  std::vector<int> other;
  boost::signals2::scoped_connection watcher = hub.ConnectToScaleChanged([&](int scale) { other.push_back(scale); });
  hub.ScaleChanged(100);
  EXPECT_EQ(seen, (std::vector<int>{100}));
  EXPECT_EQ(other, (std::vector<int>{200, 100}));
  hub.ScaleChanged(300);
  EXPECT_EQ(seen, (std::vector<int>{100}));
}

TEST(SignalManager, ASlotConnectedDuringAnEmissionFirstRunsOnTheNextOne) {
  auto& hub = SignalManager::Instance();
  int late_calls = 0;
  boost::signals2::scoped_connection late;
  boost::signals2::scoped_connection early = hub.ConnectToDrawingChanged([&](WindowHandle) {
    if (!late.connected()) late = hub.ConnectToDrawingChanged([&](WindowHandle) { ++late_calls; });
  });
  hub.DrawingChanged(1);
  EXPECT_EQ(late_calls, 0);
  hub.DrawingChanged(1);
  EXPECT_EQ(late_calls, 1);
}

TEST(SignalManager, BroadcastTakesOwnershipAndPassesTheFlagUnchanged) {
  auto& hub = SignalManager::Instance();
  std::vector<std::pair<std::string, bool>> received;
  boost::signals2::scoped_connection connection = hub.ConnectToMessage([&](MessageSignalPtr message, bool flag) {
    received.emplace_back(message->Text(), flag);
  });
  hub.Broadcast(new LeafMessage("raw", Message::error), true);
  hub.Broadcast(std::make_shared<LeafMessage>("shared", Message::warning), false);
  hub.Broadcast(static_cast<Message*>(nullptr), true);
  hub.Broadcast(std::shared_ptr<Message>(), true);
  EXPECT_EQ(received, (std::vector<std::pair<std::string, bool>>{{"raw", true}, {"shared", false}}));
}

TEST(SignalManager, AnExceptionFromASlotReachesTheEmitter) {
  auto& hub = SignalManager::Instance();
  boost::signals2::scoped_connection connection =
      hub.ConnectToPasteItem([] { throw Error("slot failed"); });
  EXPECT_THROW(hub.PasteItem(), Error);
}

// ---- messages

std::chrono::system_clock::time_point FixedClock() {
  // 2026-03-05 07:08:09 local time
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 8;
  t.tm_sec = 9;
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t)) + std::chrono::microseconds(250);
}

TEST(Message, LeavesCompositesSeveritiesAndPictures) {
  EXPECT_THROW(LeafMessage("x", 4), InternalError);
  EXPECT_THROW(LeafMessage("x", -1), InternalError);
  LeafMessage leaf("Check failed", 2);
  EXPECT_EQ(leaf.Severity(), Message::error);
  EXPECT_FALSE(leaf.IsComposite());
  EXPECT_FALSE(leaf.read);
  EXPECT_EQ(leaf.Bitmap().Id(), 1503);
  EXPECT_EQ(LeafMessage("i", Message::information).Bitmap().Id(), 1501);
  EXPECT_EQ(LeafMessage("c", Message::critical).Bitmap().Id(), 1504);
  EXPECT_THROW(leaf.AddChild(std::make_shared<LeafMessage>("child", 0)), InternalError);

  auto root = std::make_shared<CompositeMessage>("Calculation");
  EXPECT_EQ(root->Severity(), Message::information);
  EXPECT_EQ(root->Bitmap().Id(), 1505);
  auto section = std::make_shared<CompositeMessage>("Section");
  root->AddChild(std::make_shared<LeafMessage>("note", Message::information));
  root->AddChild(section);
  section->AddChild(std::make_shared<LeafMessage>("bad", Message::error));
  EXPECT_EQ(root->Text(), "Calculation");
  EXPECT_EQ(root->Severity(), Message::error);
  EXPECT_TRUE(root->HasChildWithSeverity(Message::error));
  EXPECT_TRUE(root->HasChildWithSeverity(Message::information));
  EXPECT_FALSE(root->HasChildWithSeverity(Message::warning));
  EXPECT_FALSE(section->HasChildWithSeverity(Message::information));
}

TEST(Message, TimestampedTextUsesEnglishMonthsAndLocalTime) {
  SetMessageClock(FixedClock);
  LeafMessage message("Saved", Message::information);
  SetMessageClock(nullptr);
  EXPECT_EQ(message.TimestampedText(), "2026-Mar-05 07:08:09 Saved");
  EXPECT_EQ(message.timestamp, FixedClock());
  EXPECT_EQ(FormatDate(FixedClock()), "2026-Mar-05");
}

}  // namespace
}  // namespace Morrowfell
