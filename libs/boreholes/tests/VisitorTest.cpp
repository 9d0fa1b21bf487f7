#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <boreholes/StandardPenetrationTest.h>

#include <gtest/gtest.h>

#include <string>

using namespace Morrowfell;

namespace {

// Each Visit records its class and answers the configured value.
class Recorder : public Visitor<Borehole, int>,
                 public Visitor<SpaceItem, int>,
                 public Visitor<SoilLayer, int>,
                 public Visitor<RigidLayer, int>,
                 public Visitor<Layer, int>,
                 public Visitor<StandardPenetrationTest, int>,
                 public Visitor<BaseVisitable<int>, int> {
 public:
  explicit Recorder(int answer) : answer(answer) {}
  int Visit(Borehole&) override { return Note("Borehole"); }
  int Visit(SpaceItem&) override { return Note("SpaceItem"); }
  int Visit(SoilLayer&) override { return Note("SoilLayer"); }
  int Visit(RigidLayer&) override { return Note("RigidLayer"); }
  int Visit(Layer&) override { return Note("Layer"); }
  int Visit(StandardPenetrationTest&) override { return Note("SPT"); }
  int Visit(BaseVisitable<int>&) override { return Note("any"); }

  int Note(const std::string& what) {
    seen += what + ";";
    return answer;
  }
  int answer;
  std::string seen;
};

class LayerOnly : public Visitor<Layer, int> {
 public:
  int Visit(Layer& layer) override {
    seen = layer.Name();
    return 1;
  }
  std::string seen;
};

class ConstReader : public Visitor<const Borehole, int>,
                    public Visitor<const Layer, int>,
                    public Visitor<const StandardPenetrationTest, int> {
 public:
  int Visit(const Borehole&) override { return Note("Borehole"); }
  int Visit(const Layer&) override { return Note("Layer"); }
  int Visit(const StandardPenetrationTest&) override { return Note("SPT"); }
  int Note(const std::string& what) {
    seen += what + ";";
    return 1;
  }
  std::string seen;
};

TEST(BoreholeVisiting, OwnClassThenBasesThenCatchAll) {
  Borehole borehole("BH", "");
  SoilLayer soil("S", "");
  RigidLayer rigid("R", "");
  StandardPenetrationTest test("T", "");

  struct Row {
    Item* item;
    std::string answering;
    std::string declining;
  };
  const Row rows[] = {
      {&borehole, "Borehole;", "Borehole;SpaceItem;any;"},
      {&soil, "SoilLayer;", "SoilLayer;Layer;any;"},
      {&rigid, "RigidLayer;", "RigidLayer;Layer;any;"},
      {&test, "SPT;", "SPT;any;"},
  };
  for (const auto& row : rows) {
    Recorder yes(1);
    EXPECT_EQ(row.item->Accept(yes), 1);
    EXPECT_EQ(yes.seen, row.answering);
    Recorder no(0);
    EXPECT_EQ(row.item->Accept(no), 0);
    EXPECT_EQ(no.seen, row.declining);
  }

  LayerOnly layerOnly;
  EXPECT_EQ(soil.Accept(layerOnly), 1);
  EXPECT_EQ(layerOnly.seen, "S");
  EXPECT_EQ(borehole.Accept(layerOnly), 0);

  ConstReader reader;
  const Item& b = borehole;
  const Item& r = rigid;
  const Item& t = test;
  EXPECT_EQ(b.Accept(reader), 1);
  EXPECT_EQ(r.Accept(reader), 1);
  EXPECT_EQ(t.Accept(reader), 1);
  EXPECT_EQ(reader.seen, "Borehole;Layer;SPT;");
}

}  // namespace
