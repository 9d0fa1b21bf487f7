// Soil-structure interfaces: the document rules, the user-defined kinds with their limits, copies,
// visits and texts.

#include <interfaces/Interfaces.h>
#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

namespace Morrowfell {
namespace {

using Scalar = Algorithm::Scalar;
using Stress = Algorithm::Stress;

Stress kPa(double value) { return Stress(value, SIUnits::kPa); }

TEST(DocumentInterfaces, FrictionAndAdhesionOfEachDocument) {
  // φ' = 30°, c' = 20 kPa, cu = 150 kPa; and c' = 150 kPa for the 50 kPa caps.
  struct Case {
    std::unique_ptr<SoilStructureInterface> item;
    double delta, adhesion, undrained, adhesion_of_150;
  };
  Case cases[] = {
      {std::make_unique<CP2Interface>("x", ""), 15, 0, 50, 0},
      {std::make_unique<PilingHandbookInterface>("x", ""), 20, 0, 50, 0},
      {std::make_unique<CIRIA104Interface>("x", ""), 20, 10, 75, 75},
      {std::make_unique<Geoguide1Interface>("x", ""), 15, 0, 75, 0},
      {std::make_unique<BS8002Interface>("x", ""), 23.413224, 10, 50, 50},  // tanδ = 0.75·tan 30°
      {std::make_unique<CIRIAC580Interface>("x", ""), 20, 0, 75, 0},
      {std::make_unique<Eurocode7Interface>("x", ""), 20, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item->Type());
    EXPECT_NEAR(c.item->InterfaceFriction(Angle(30)).Degrees(), c.delta, 1e-6);
    EXPECT_NEAR(c.item->InterfaceAdhesion(kPa(20)).As(SIUnits::kPa), c.adhesion, 1e-9);
    EXPECT_NEAR(c.item->InterfaceUndrainedAdhesion(kPa(150)).As(SIUnits::kPa), c.undrained, 1e-9);
    EXPECT_NEAR(c.item->InterfaceAdhesion(kPa(150)).As(SIUnits::kPa), c.adhesion_of_150, 1e-9);
  }
}

TEST(CustomInterfaceRatios, RatiosOfTheSoilStrengthUpToTheirLimits) {
  CustomInterfaceRatios ratios("r", "");
  EXPECT_NEAR(ratios.InterfaceFriction(Angle(30)).Degrees(), 20.1, 1e-9);  // 0.67·30°
  EXPECT_NEAR(ratios.InterfaceFriction(Angle(50)).Degrees(), 30.0, 1e-9);  // 33.5°, limited to 30°
  EXPECT_NEAR(ratios.InterfaceAdhesion(kPa(40)).As(SIUnits::kPa), 20.0, 1e-9);
  EXPECT_NEAR(ratios.InterfaceAdhesion(kPa(200)).As(SIUnits::kPa), 50.0, 1e-9);
  EXPECT_NEAR(ratios.InterfaceUndrainedAdhesion(kPa(60)).As(SIUnits::kPa), 30.0, 1e-9);
  EXPECT_NEAR(ratios.InterfaceUndrainedAdhesion(kPa(300)).As(SIUnits::kPa), 50.0, 1e-9);

  ratios.SetFrictionRatio(Scalar(1.0));
  ratios.SetFrictionLimit(Angle(45.0));
  EXPECT_NEAR(ratios.InterfaceFriction(Angle(40)).Degrees(), 40.0, 1e-9);
  ratios.SetUndrainedAdhesionRatio(Scalar(0.3));
  EXPECT_NEAR(ratios.InterfaceUndrainedAdhesion(kPa(100)).As(SIUnits::kPa), 30.0, 1e-9);
  EXPECT_DOUBLE_EQ(ratios.AdhesionRatio().Value(), 0.5);  // the others unchanged
}

TEST(CustomInterfaceValues, TheStoredValuesWhateverTheSoil) {
  CustomInterfaceValues values("v", "");
  EXPECT_DOUBLE_EQ(values.InterfaceFriction(Angle(40)).Degrees(), 20.0);
  EXPECT_DOUBLE_EQ(values.InterfaceAdhesion(kPa(80)).As(SIUnits::kPa), 0.0);
  EXPECT_DOUBLE_EQ(values.InterfaceUndrainedAdhesion(kPa(80)).As(SIUnits::kPa), 25.0);
  values.SetAdhesion(kPa(12));
  EXPECT_DOUBLE_EQ(values.InterfaceAdhesion(kPa(0)).As(SIUnits::kPa), 12.0);
}

struct Row {
  const char* what;
  std::function<void(double)> set;
  std::function<double()> get;
  double low, high, below, above;
  std::string message_for_above;
};

TEST(CustomInterfaces, EverySetterAcceptsItsRangeAndRefusesOutsideLeavingTheValue) {
  CustomInterfaceRatios r("Ratios", "");
  CustomInterfaceValues v("Values", "");
  const Row rows[] = {
      {"friction ratio", [&](double x) { r.SetFrictionRatio(Scalar(x)); }, [&] { return r.FrictionRatio().Value(); }, 0,
       1, -0.1, 1.1, "Friction ratio, δ/φ' of 'Ratios' must be >= 0 and <= 1. Value entered = 1.1"},
      {"adhesion ratio", [&](double x) { r.SetAdhesionRatio(Scalar(x)); }, [&] { return r.AdhesionRatio().Value(); }, 0,
       1, -0.1, 1.1, "Adhesion ratio, cw/c' of 'Ratios' must be >= 0 and <= 1. Value entered = 1.1"},
      {"undrained adhesion ratio", [&](double x) { r.SetUndrainedAdhesionRatio(Scalar(x)); },
       [&] { return r.UndrainedAdhesionRatio().Value(); }, 0, 1, -0.1, 1.1,
       "Undrained adhesion ratio, cw/cu of 'Ratios' must be >= 0 and <= 1. Value entered = 1.1"},
      {"friction limit", [&](double x) { r.SetFrictionLimit(Angle(x)); }, [&] { return r.FrictionLimit().Degrees(); },
       0, 45, -1, 50, "Friction angle limit of 'Ratios' must be >= 0° and <= 45°. Value entered = 50°"},
      {"adhesion limit", [&](double x) { r.SetAdhesionLimit(kPa(x)); },
       [&] { return r.AdhesionLimit().As(SIUnits::kPa); }, 0, 500, -1, 600,
       "Adhesion limit of 'Ratios' must be >= 0 kPa and <= 500 kPa. Value entered = 600 kPa"},
      {"undrained adhesion limit", [&](double x) { r.SetUndrainedAdhesionLimit(kPa(x)); },
       [&] { return r.UndrainedAdhesionLimit().As(SIUnits::kPa); }, 0, 500, -1, 600,
       "Undrained adhesion limit of 'Ratios' must be >= 0 kPa and <= 500 kPa. Value entered = 600 kPa"},
      {"friction", [&](double x) { v.SetFriction(Angle(x)); }, [&] { return v.Friction().Degrees(); }, 0, 45, -1, 46,
       "Interface friction angle, δ of 'Values' must be >= 0° and <= 45°. Value entered = 46°"},
      {"adhesion", [&](double x) { v.SetAdhesion(kPa(x)); }, [&] { return v.Adhesion().As(SIUnits::kPa); }, 0, 500, -1,
       501, "Adhesion of 'Values' must be >= 0 kPa and <= 500 kPa. Value entered = 501 kPa"},
      {"undrained adhesion", [&](double x) { v.SetUndrainedAdhesion(kPa(x)); },
       [&] { return v.UndrainedAdhesion().As(SIUnits::kPa); }, 0, 500, -1, 501,
       "Undrained adhesion of 'Values' must be >= 0 kPa and <= 500 kPa. Value entered = 501 kPa"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.set(row.low);
    EXPECT_DOUBLE_EQ(row.get(), row.low);
    row.set(row.high);
    EXPECT_DOUBLE_EQ(row.get(), row.high);
    EXPECT_THROW(row.set(row.below), Algorithm::OutOfRangeError);
    try {
      row.set(row.above);
      ADD_FAILURE() << "accepted " << row.above;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), row.message_for_above);
    }
    EXPECT_DOUBLE_EQ(row.get(), row.high);
  }
}

TEST(CustomInterfaces, CopiesAndSwaps) {
  CustomInterfaceRatios a("A", "one");
  a.SetFrictionRatio(Scalar(0.8));
  std::unique_ptr<CustomInterfaceRatios> clone(dynamic_cast<CustomInterfaceRatios*>(a.Clone()));
  EXPECT_EQ(clone->Name(), "A");
  EXPECT_EQ(clone->Notes(), "one");
  EXPECT_DOUBLE_EQ(clone->FrictionRatio().Value(), 0.8);

  CustomInterfaceRatios b("B", "two");
  a.Swap(b);
  EXPECT_EQ(a.Name(), "B");
  EXPECT_DOUBLE_EQ(a.FrictionRatio().Value(), 0.67);
  EXPECT_DOUBLE_EQ(b.FrictionRatio().Value(), 0.8);
  a.Copy(b);
  EXPECT_EQ(a.Notes(), "one");
  EXPECT_DOUBLE_EQ(a.FrictionRatio().Value(), 0.8);
  EXPECT_THROW(a.Copy(CustomInterfaceValues("v", "")), std::bad_cast);

  CustomInterfaceValues v("V", "");
  v.SetFriction(Angle(33.0));
  CustomInterfaceValues w("W", "");
  w = v;
  EXPECT_EQ(w.Name(), "V");
  EXPECT_DOUBLE_EQ(w.Friction().Degrees(), 33.0);
}

struct Recorder : Visitor<Eurocode7Interface>, Visitor<SoilStructureInterface>, Visitor<const Algorithm> {
  int Visit(Eurocode7Interface&) override { return note("EC7"); }
  int Visit(SoilStructureInterface&) override { return note("interface"); }
  int Visit(const Algorithm&) override { return note("const algorithm"); }
  int note(const char* what) {
    seen += what;
    seen += ";";
    return 1;
  }
  std::string seen;
};

TEST(Interfaces, VisitsTextsAndPictures) {
  Recorder recorder;
  Eurocode7Interface ec7("e", "");
  BS8002Interface bs("b", "");
  const CustomInterfaceValues values("v", "");
  ec7.Accept(recorder);
  bs.Accept(recorder);
  values.Accept(recorder);
  EXPECT_EQ(recorder.seen, "EC7;interface;const algorithm;");

  struct Case {
    std::unique_ptr<SoilStructureInterface> item;
    const char* type;
  };
  Case cases[] = {
      {std::make_unique<CP2Interface>("x", ""), "CP 2 Interface"},
      {std::make_unique<PilingHandbookInterface>("x", ""), "Piling Handbook Interface"},
      {std::make_unique<CIRIA104Interface>("x", ""), "CIRIA 104 Interface"},
      {std::make_unique<Geoguide1Interface>("x", ""), "Geoguide 1 Interface"},
      {std::make_unique<BS8002Interface>("x", ""), "BS 8002 Interface"},
      {std::make_unique<CIRIAC580Interface>("x", ""), "CIRIA C580 Interface"},
      {std::make_unique<Eurocode7Interface>("x", ""), "EN 1997-1 Interface"},
      {std::make_unique<CustomInterfaceRatios>("x", ""), "Custom Interface Ratios"},
      {std::make_unique<CustomInterfaceValues>("x", ""), "Custom Interface Values"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.item->Type(), c.type);
    EXPECT_EQ(c.item->DefaultName(), c.type);
    EXPECT_EQ(c.item->Kind(), "Interfaces");
    EXPECT_EQ(c.item->Category(), "Algorithms");
    EXPECT_GT(c.item->Description().size(), 40u);
    for (bool large : {false, true}) {
      EXPECT_TRUE(c.item->TypeImage(large).Load().has_value());
      EXPECT_TRUE(c.item->KindImage(large).Load().has_value());
      EXPECT_TRUE(c.item->CategoryImage(large).Load().has_value());
    }
    EXPECT_TRUE(c.item->DroppingCursor().Load().has_value());
    EXPECT_TRUE(c.item->CopyingCursor().Load().has_value());
  }
  for (int id = 4533; id <= 4541; ++id) EXPECT_TRUE(InterfacesDLL::Instance().HasString(id)) << id;
  EXPECT_TRUE(InterfacesDLL::Instance().HasString(4550));
}

}  // namespace
}  // namespace Morrowfell
