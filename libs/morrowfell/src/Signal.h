#pragma once
// The signal behind every SignalManager signal. Boost.Signals2 keeps several heap blocks per
// connection (body, its counter, the slot, a wrapper of the function, a list node) and visits older
// connections on every connect; with one connection per linked item, building and dropping a large
// project spent most of its time there. Here a connection is one block (body, counter and function
// together) held in a vector, and dead ones are swept out in bulk, so connecting and disconnecting
// cost the same for the first item and the twenty-thousandth.
//
// The callers still get boost::signals2::connection (kept in scoped_connection), so the body derives
// from the base Signals2 gives every connection body, and behaves as a Signals2 signal:
// - every connected slot runs in connection order (at_front: before every other, latest first);
// - a slot connected during an emission first runs on the next emission;
// - a slot disconnected (or blocked) during an emission does not run after that;
// - a disconnected slot is destroyed at once, outside the lock, or, while it runs, when it returns;
// - an exception from a slot reaches the emitter and the slots after it do not run;
// - emissions may nest, and connect or disconnect from any thread.

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/signals2/detail/slot_groups.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Morrowfell {

template <class... Args>
class Signal {
 public:
  typedef std::function<void(Args...)> Slot;

  Signal() : state_(std::make_shared<State>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // The bodies die with the signal unless an emission still holds one; a connection then reports
  // not connected, as with Signals2.
  ~Signal() {
    std::vector<BodyPtr> front;
    std::vector<BodyPtr> back;
    {
      std::lock_guard<std::mutex> lock(state_->mutex);
      front.swap(state_->front);
      back.swap(state_->back);
    }
  }

  boost::signals2::connection connect(const Slot& slot, boost::signals2::connect_position at) {
    auto body = boost::make_shared<Body>(state_, slot);
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->Sweep();
    (at == boost::signals2::at_front ? state_->front : state_->back).push_back(body);
    return boost::signals2::connection(boost::weak_ptr<boost::signals2::detail::connection_body_base>(body));
  }

  void operator()(const Args&... args) const {
    std::size_t front_count = 0;
    std::size_t back_count = 0;
    {
      std::lock_guard<std::mutex> lock(state_->mutex);
      ++state_->emitting;
      front_count = state_->front.size();
      back_count = state_->back.size();
    }
    // Positions stay put while any emission runs (no sweep), so the counts taken now bound this
    // emission to the slots connected before it.
    Emission emission{*state_};
    for (std::size_t i = front_count; i-- > 0;) Call(state_->front, i, args...);
    for (std::size_t i = 0; i < back_count; ++i) Call(state_->back, i, args...);
  }

 private:
  struct Body;
  typedef boost::shared_ptr<Body> BodyPtr;

  struct State {
    std::mutex mutex;
    std::vector<BodyPtr> front;  // at_front connections, oldest first (run from the end)
    std::vector<BodyPtr> back;   // at_back connections, oldest first
    std::size_t released = 0;    // disconnected bodies still in the vectors
    std::size_t emitting = 0;    // emissions under way, on any thread

    // Drops the disconnected bodies once they are at least half of all and no emission is under way,
    // keeping the order. Under the lock; a swept body's slot is gone already. The bodies of the last
    // few disconnections stay until later: freeing everything a dropped project held, down to the
    // last block, lets the allocator hand the memory back, and the next project pays for it again.
    void Sweep() {
      if (emitting != 0 || released < 32 || released * 2 < front.size() + back.size()) return;
      std::vector<BodyPtr> dead;
      dead.reserve(released);
      Sift(front, dead);
      Sift(back, dead);
      released = 0;
    }

    // Moves the disconnected bodies out, keeping the order of the rest. The bodies lie all over the
    // heap: reading ahead lets their loads overlap, and the releases (atomic, one at a time) come
    // after, when the blocks are at hand.
    static void Sift(std::vector<BodyPtr>& bodies, std::vector<BodyPtr>& dead) {
      constexpr std::size_t ahead = 8;
      const std::size_t count = bodies.size();
      std::size_t kept = 0;
      for (std::size_t i = 0; i < count; ++i) {
        if (i + ahead < count) __builtin_prefetch(bodies[i + ahead].get());
        if (bodies[i]->nolock_nograb_connected()) {
          if (kept != i) bodies[kept] = std::move(bodies[i]);
          ++kept;
        } else {
          dead.push_back(std::move(bodies[i]));
        }
      }
      bodies.resize(kept);
    }
  };

  struct Body final : boost::signals2::detail::connection_body_base {
    Body(std::shared_ptr<State> state_in, const Slot& slot_in) : state(std::move(state_in)), slot(slot_in) {}

    bool connected() const override {
      std::lock_guard<std::mutex> lock(state->mutex);
      return nolock_nograb_connected();
    }
    void lock() override { state->mutex.lock(); }
    // A slot released under the lock is destroyed after unlocking, so a slot whose captures
    // disconnect or emit cannot deadlock.
    void unlock() override {
      Slot released = Take();
      state->mutex.unlock();
    }

    // Under the lock, once the slot is disconnected and no emission runs it. The caller holds this
    // body, so a sweep here cannot destroy it.
    boost::shared_ptr<void> release_slot() const override {
      ++state->released;
      state->Sweep();
      release_pending = true;
      return boost::shared_ptr<void>();
    }

    // The slot, when released; under the lock.
    Slot Take() {
      Slot released;
      if (release_pending) {
        released.swap(slot);
        release_pending = false;
      }
      return released;
    }

    const std::shared_ptr<State> state;
    mutable Slot slot;
    mutable bool release_pending = false;
  };

  typedef boost::signals2::detail::garbage_collecting_lock<std::mutex> Lock;

  // Ends an emission, also on an exception, and sweeps once the last one ends.
  struct Emission {
    State& state;
    ~Emission() {
      std::lock_guard<std::mutex> lock(state.mutex);
      --state.emitting;
      state.Sweep();
    }
  };

  // Keeps a slot alive while it runs, even if it is disconnected meanwhile.
  struct InUse {
    State& state;
    const BodyPtr& body;
    ~InUse() {
      Slot released;
      Lock lock(state.mutex);
      body->dec_slot_refcount(lock);
      released = body->Take();
    }
  };

  void Call(const std::vector<BodyPtr>& bodies, std::size_t i, const Args&... args) const {
    BodyPtr body;
    {
      Lock lock(state_->mutex);
      body = bodies[i];
      if (!body->nolock_nograb_connected() || body->blocked()) return;
      body->inc_slot_refcount(lock);
    }
    InUse in_use{*state_, body};
    body->slot(args...);
  }

  std::shared_ptr<State> state_;
};

}  // namespace Morrowfell
