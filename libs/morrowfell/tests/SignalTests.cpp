#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>

#include "TestSupport.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/shared_connection_block.hpp>

#include <gtest/gtest.h>

#include <memory>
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
  boost::signals2::scoped_connection a =
      hub.ConnectToCreateRequested([&](const std::string& n) { order.push_back("a:" + n); });
  boost::signals2::scoped_connection b =
      hub.ConnectToCreateRequested([&](const std::string& n) { order.push_back("b:" + n); });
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

// Many connections come and go (one per linked item); the survivors must keep their order, whichever
// end they joined, also once the dead ones have been cleared away in bulk.
TEST(SignalManager, ManyConnectionsComingAndGoingKeepTheirOrder) {
  auto& hub = SignalManager::Instance();
  std::vector<int> order;
  std::vector<boost::signals2::scoped_connection> connections;
  const auto connect = [&](int id, SignalManager::Position at) {
    connections.emplace_back(hub.ConnectToScaleChanged([&order, id](int) { order.push_back(id); }, at));
  };
  for (int id = 0; id < 200; ++id) connect(id, id % 10 == 0 ? boost::signals2::at_front : boost::signals2::at_back);
  for (int id = 0; id < 200; ++id) {
    if (id % 4 != 0) connections[id].disconnect();
  }
  connect(1000, boost::signals2::at_back);
  connect(1001, boost::signals2::at_front);
  hub.ScaleChanged(1);
  // at_front: latest first (1001, then 180, 160, ... 0 of the survivors); then at_back in order.
  std::vector<int> expected{1001};
  for (int id = 199; id >= 0; --id) {
    if (id % 10 == 0 && id % 4 == 0) expected.push_back(id);
  }
  for (int id = 0; id < 200; ++id) {
    if (id % 10 != 0 && id % 4 == 0) expected.push_back(id);
  }
  expected.push_back(1000);
  EXPECT_EQ(order, expected);
  for (int id = 0; id < 200; ++id) EXPECT_EQ(connections[id].connected(), id % 4 == 0) << id;
}

// A slot that disconnects most of the others mid-emission: none of them runs afterwards, the ones
// before it have run, and the emission goes on to the survivors in order.
TEST(SignalManager, SlotsDisconnectedByAnEarlierSlotDoNotRun) {
  auto& hub = SignalManager::Instance();
  std::vector<int> order;
  std::vector<boost::signals2::scoped_connection> connections(100);
  for (int id = 0; id < 100; ++id) {
    connections[id] = hub.ConnectToScaleChanged([&, id](int) {
      order.push_back(id);
      if (id == 5) {
        for (int other = 0; other < 100; ++other) {
          if (other % 10 != 0) connections[other].disconnect();
        }
      }
    });
  }
  hub.ScaleChanged(1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
  order.clear();
  hub.ScaleChanged(2);
  EXPECT_EQ(order, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

// What a slot holds is let go when it is disconnected; while it runs, only once it has returned.
TEST(SignalManager, ADisconnectedSlotIsDestroyedAtOnceOrWhenItReturns) {
  auto& hub = SignalManager::Instance();
  auto idle = std::make_shared<int>(1);
  std::weak_ptr<int> idle_watch = idle;
  boost::signals2::scoped_connection a = hub.ConnectToScaleChanged([held = std::move(idle)](int) {});
  a.disconnect();
  EXPECT_TRUE(idle_watch.expired());

  auto running = std::make_shared<int>(2);
  std::weak_ptr<int> running_watch = running;
  bool alive_inside = false;
  boost::signals2::scoped_connection self;
  self = hub.ConnectToScaleChanged([&, held = std::move(running)](int) {
    self.disconnect();
    alive_inside = !running_watch.expired() && *held == 2;
  });
  hub.ScaleChanged(1);
  EXPECT_TRUE(alive_inside);
  EXPECT_TRUE(running_watch.expired());
  EXPECT_FALSE(self.connected());
}

TEST(SignalManager, ABlockedSlotIsSkippedUntilUnblocked) {
  auto& hub = SignalManager::Instance();
  int calls = 0;
  boost::signals2::scoped_connection connection = hub.ConnectToPasteItem([&] { ++calls; });
  {
    boost::signals2::shared_connection_block block(connection);
    hub.PasteItem();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(connection.blocked());
  }
  hub.PasteItem();
  EXPECT_EQ(calls, 1);
}

// A slot connected at the front during an emission waits for the next one, but a nested emission
// started after the connection reaches it.
TEST(SignalManager, ANestedEmissionReachesSlotsConnectedBeforeIt) {
  auto& hub = SignalManager::Instance();
  std::vector<std::string> order;
  boost::signals2::scoped_connection late;
  boost::signals2::scoped_connection first = hub.ConnectToScaleChanged([&](int scale) {
    order.push_back("first:" + std::to_string(scale));
    if (scale == 1) {
      late = hub.ConnectToScaleChanged([&](int s) { order.push_back("late:" + std::to_string(s)); },
                                       boost::signals2::at_front);
      hub.ScaleChanged(2);
    }
  });
  boost::signals2::scoped_connection last =
      hub.ConnectToScaleChanged([&](int scale) { order.push_back("last:" + std::to_string(scale)); });
  hub.ScaleChanged(1);
  EXPECT_EQ(order, (std::vector<std::string>{"first:1", "late:2", "first:2", "last:2", "last:1"}));
}

TEST(SignalManager, BroadcastTakesOwnershipAndPassesTheFlagUnchanged) {
  auto& hub = SignalManager::Instance();
  std::vector<std::pair<std::string, bool>> received;
  boost::signals2::scoped_connection connection =
      hub.ConnectToMessage([&](MessageSignalPtr message, bool flag) { received.emplace_back(message->Text(), flag); });
  hub.Broadcast(new LeafMessage("raw", Message::error), true);
  hub.Broadcast(std::make_shared<LeafMessage>("shared", Message::warning), false);
  hub.Broadcast(static_cast<Message*>(nullptr), true);
  hub.Broadcast(std::shared_ptr<Message>(), true);
  EXPECT_EQ(received, (std::vector<std::pair<std::string, bool>>{{"raw", true}, {"shared", false}}));
}

TEST(SignalManager, AnExceptionFromASlotReachesTheEmitter) {
  auto& hub = SignalManager::Instance();
  boost::signals2::scoped_connection connection = hub.ConnectToPasteItem([] { throw Error("slot failed"); });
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
