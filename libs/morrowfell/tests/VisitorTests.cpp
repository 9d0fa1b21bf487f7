// Kept in a file of its own: the fault below shows only where the local visitor is the one class in
// the translation unit that implements Visitor<Gauge>, so no other visitor may join it here.

#include <morrowfell/Visitor.h>

#include <gtest/gtest.h>

#include <string>

namespace Morrowfell {
namespace {

class Instrument : public BaseVisitable<int> {};

class Gauge : public Instrument {
 public:
  int Accept(BaseVisitor& v) override { return DispatchAccept<Gauge, Instrument>(v, *this); }
};

}  // namespace

// g++ 12 at -O3 speculatively devirtualises visitor.Visit(object) in DispatchAccept to the
// this-adjusting thunk of the only visitor it sees (a local class with several Visitor bases) and
// inlines that thunk into a call of memcpy with a garbage length. Visitor.h calls Visit through a
// member pointer to avoid it; with a plain call this test crashes in an optimised build.
TEST(Visitor, ALocalVisitorWithSeveralBasesRunsItsOwnVisitInOptimisedBuilds) {
  struct Recorder : Visitor<Instrument>, Visitor<Gauge> {
    std::string last;
    int Visit(Instrument&) override {
      last = "Instrument";
      return 1;
    }
    int Visit(Gauge&) override {
      last = "Gauge";
      return 1;
    }
  } recorder;
  Gauge gauge;
  EXPECT_EQ(gauge.Accept(recorder), 1);
  EXPECT_EQ(recorder.last, "Gauge");
}

}  // namespace Morrowfell
