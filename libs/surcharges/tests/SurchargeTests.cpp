#include <surcharges/AreaSurcharge.h>
#include <surcharges/LineSurcharge.h>
#include <surcharges/PointSurcharge.h>
#include <surcharges/StripSurcharge.h>
#include <surcharges/SurchargesDLL.h>
#include <surcharges/UniformSurcharges.h>

#include <actions/CombinationOfActions.h>

#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Morrowfell;

namespace {

using Stress = Surcharge::Stress;
using LineForce = Surcharge::LineForce;
using Force = Action::Force;
using Length = Quantity<0, 1, 0>;

Stress kPa(double v) { return Stress(v, SIUnits::kPa); }
LineForce kN_per_m(double v) { return LineForce(v, SIUnits::kN_per_m); }
Force kN(double v) { return Force(v, SIUnits::kN); }
Length m(double v) { return Length(v); }

std::string RefusalOf(const std::function<void()>& edit) {
  try {
    edit();
  } catch (const Surcharge::OutOfRangeError& e) {
    return e.what();
  }
  return "(accepted)";
}

}  // namespace

TEST(Surcharges, DefaultsOfTheReportedKinds) {
  EXPECT_DOUBLE_EQ(PerpLineSurcharge("l", "").Magnitude().SIValue(), 10e3);
  EXPECT_DOUBLE_EQ(ParaLineSurcharge("l", "").Magnitude().SIValue(), 10e3);
  EXPECT_DOUBLE_EQ(PointSurcharge("p", "").Magnitude().SIValue(), 100e3);
  const ParaStripSurcharge strip("s", "");
  EXPECT_DOUBLE_EQ(strip.Magnitude().SIValue(), 10e3);
  EXPECT_DOUBLE_EQ(strip.Width().SIValue(), 1.0);
  const AreaSurcharge area("a", "");
  EXPECT_DOUBLE_EQ(area.XWidth().SIValue(), 1.0);
  EXPECT_DOUBLE_EQ(area.YWidth().SIValue(), 1.0);
  EXPECT_DOUBLE_EQ(TriangularSurcharge("t", "").PeakOffset().SIValue(), 0.5);
}

TEST(Surcharges, LimitsAcceptedAndRefusedLeaveTheItemUnchanged) {
  struct Case {
    std::string what;
    std::function<void(double)> set;
    std::function<double()> get;
    double before, low, high;  // SI
    bool lowAccepted;          // lower bound inclusive
  };
  auto line = std::make_shared<PerpLineSurcharge>("L", "");
  auto point = std::make_shared<PointSurcharge>("P", "");
  auto strip = std::make_shared<PerpStripSurcharge>("S", "");
  auto area = std::make_shared<AreaSurcharge>("A", "");
  auto triangle = std::make_shared<TriangularSurcharge>("T", "");
  const Case cases[] = {
      {"line", [&](double v) { line->SetMagnitude(LineForce(v)); }, [&] { return line->Magnitude().SIValue(); }, 10e3,
       0.0, 5000e3, true},
      {"point", [&](double v) { point->SetMagnitude(Force(v)); }, [&] { return point->Magnitude().SIValue(); }, 100e3,
       0.0, 50000e3, true},
      {"strip q", [&](double v) { strip->SetMagnitude(Stress(v)); }, [&] { return strip->Magnitude().SIValue(); }, 10e3,
       0.0, 500e3, true},
      {"strip width", [&](double v) { strip->SetWidth(Length(v)); }, [&] { return strip->Width().SIValue(); }, 1.0, 0.0,
       100.0, false},
      {"area q", [&](double v) { area->SetMagnitude(Stress(v)); }, [&] { return area->Magnitude().SIValue(); }, 10e3,
       0.0, 500e3, true},
      {"area x", [&](double v) { area->SetXWidth(Length(v)); }, [&] { return area->XWidth().SIValue(); }, 1.0, 0.0,
       100.0, false},
      {"area y", [&](double v) { area->SetYWidth(Length(v)); }, [&] { return area->YWidth().SIValue(); }, 1.0, 0.0,
       100.0, false},
      {"peak offset", [&](double v) { triangle->SetPeakOffset(Length(v)); },
       [&] { return triangle->PeakOffset().SIValue(); }, 0.5, 0.0, 100.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double span = c.high - c.low;
    const std::pair<double, bool> values[] = {{c.low, c.lowAccepted},
                                              {c.low - 1e-6 * span, false},
                                              {c.high, true},
                                              {c.high * (1 + 1e-6), false},
                                              {c.low + span / 2, true}};
    for (const auto& [value, accepted] : values) {
      const double before = c.get();
      bool ok = true;
      try {
        c.set(value);
      } catch (const Surcharge::OutOfRangeError&) {
        ok = false;
      }
      EXPECT_EQ(ok, accepted) << value;
      EXPECT_DOUBLE_EQ(c.get(), accepted ? value : before) << value;
    }
  }
}

TEST(Surcharges, RefusalTextsNamePropertyLimitsAndValue) {
  PerpStripSurcharge strip("Strip", "");
  EXPECT_EQ(RefusalOf([&] { strip.SetWidth(m(0)); }),
            "Width of 'Strip' must be > 0 m and <= 100 m. Value entered = 0 m");
  EXPECT_EQ(RefusalOf([&] { strip.SetMagnitude(kPa(-5)); }),
            "Magnitude of 'Strip' must be >= 0 kPa and <= 500 kPa. Value entered = -5 kPa");
  AreaSurcharge area("Area", "");
  EXPECT_EQ(RefusalOf([&] { area.SetYWidth(m(101)); }),
            "Width in y of 'Area' must be > 0 m and <= 100 m. Value entered = 101 m");
  TriangularSurcharge t("Tri", "");
  EXPECT_EQ(RefusalOf([&] { t.SetPeakOffset(m(-0.25)); }),
            "Peak offset of 'Tri' must be >= 0 m and <= 100 m. Value entered = -0.25 m");
  ParaLineSurcharge line("Line", "");
  EXPECT_EQ(RefusalOf([&] { line.SetMagnitude(kN_per_m(5000.5)); }),
            "Magnitude of 'Line' must be >= 0 kN/m and <= 5000 kN/m. Value entered = 5000.5 kN/m");
  PointSurcharge p("Point", "");
  EXPECT_EQ(RefusalOf([&] { p.SetMagnitude(kN(60000)); }),
            "Magnitude of 'Point' must be >= 0 kN and <= 50000 kN. Value entered = 60000 kN");
  // A peak beyond the width is allowed: the width may change later.
  t.SetWidth(m(2));
  EXPECT_NO_THROW(t.SetPeakOffset(m(5)));
  // Constructors refuse in the same way and make no object.
  const Variability v;
  EXPECT_THROW(AreaSurcharge("a", kPa(1), m(0), m(1), m(0), m(0), m(0), v, ""), Surcharge::OutOfRangeError);
  EXPECT_THROW(TriangularSurcharge("t", kPa(1), m(1), m(-1), m(0), m(0), m(0), v, ""), Surcharge::OutOfRangeError);
  EXPECT_THROW(PointSurcharge("p", kN(-1), m(0), m(0), m(0), v, ""), Surcharge::OutOfRangeError);
}

TEST(Surcharges, OnlyAPointSurchargeHasAVerticalForce) {
  HighwaySurcharge h("h", "");
  AreaSurcharge a("a", "");
  for (const Surcharge* s : {static_cast<const Surcharge*>(&h), static_cast<const Surcharge*>(&a)}) {
    EXPECT_EQ(s->F(), Force());
    EXPECT_EQ(s->M(), Action::Moment());
    EXPECT_EQ(s->RepresentativeVerticalForce(), Force());
  }
  auto p = std::make_shared<PointSurcharge>("p", kN(80), m(0), m(2), m(0), Variability(Variability::Permanent), "");
  EXPECT_DOUBLE_EQ(p->F_z().SIValue(), 80e3);
  EXPECT_DOUBLE_EQ(p->VerticalForce(Variability(Variability::Permanent)).SIValue(), 80e3);
  EXPECT_EQ(p->VerticalForce(Variability(Variability::Variable)), Force());

  CombinationOfActions c("c", "");
  c.AddAction(p);
  c.AddAction(std::make_shared<HighwaySurcharge>("h", ""));
  EXPECT_EQ(c.Actions().size(), 2u);
  EXPECT_DOUBLE_EQ(c.F_z().SIValue(), 80e3);
  // 80 kN at x = 2 m about the origin: My = -dx Fz = -160 kNm.
  EXPECT_DOUBLE_EQ(c.M_y().SIValue(), -160e3);
}

TEST(Surcharges, VariabilityIsTheDirectActionOne) {
  FootpathSurcharge f("f", "");
  f.GetVariability().SetOptionByName("Accidental");
  EXPECT_EQ(f.GetVariability(), Variability(Variability::Accidental));
  EXPECT_THROW(f.GetVariability().SetOptionByName("Sometimes"), Error);
  EXPECT_EQ(f.GetVariability(), Variability(Variability::Accidental));
}

TEST(Surcharges, CopySwapCloneAndCopyFromItem) {
  TriangularSurcharge a("A", kPa(40), m(3), m(1), m(0.5), m(2), m(0), Variability(Variability::Permanent), "n");
  TriangularSurcharge b(a);
  EXPECT_EQ(b.Name(), "A");
  EXPECT_DOUBLE_EQ(b.Magnitude().SIValue(), 40e3);
  EXPECT_DOUBLE_EQ(b.Width().SIValue(), 3.0);
  EXPECT_DOUBLE_EQ(b.PeakOffset().SIValue(), 1.0);
  EXPECT_DOUBLE_EQ(b.GetDepth().SIValue(), 0.5);
  EXPECT_DOUBLE_EQ(b.GetX().SIValue(), 2.0);
  EXPECT_EQ(b.GetVariability(), Variability(Variability::Permanent));

  TriangularSurcharge c("C", "");
  c.Swap(a);
  EXPECT_EQ(c.Name(), "A");
  EXPECT_DOUBLE_EQ(c.PeakOffset().SIValue(), 1.0);
  EXPECT_DOUBLE_EQ(a.PeakOffset().SIValue(), 0.5);
  EXPECT_DOUBLE_EQ(a.Width().SIValue(), 1.0);

  HighwaySurcharge h("H", "");
  h.SetLoadingType(2);
  std::unique_ptr<Item> clone(h.Clone());
  EXPECT_EQ(typeid(*clone), typeid(HighwaySurcharge));
  HighwaySurcharge other("O", "");
  other.Copy(*clone);
  EXPECT_EQ(other.Name(), "H");
  EXPECT_EQ(other.LoadingType(), 2u);
  EXPECT_THROW(other.Copy(c), std::bad_cast);
  EXPECT_EQ(other.Name(), "H");

  BuildingSurcharge b1("B", "");
  b1.SetNoOfStories(3);
  BuildingSurcharge b2("B2", "");
  b2 = b1;
  EXPECT_EQ(b2.NoOfStories(), 3u);
  AreaSurcharge area("A", kPa(5), m(2), m(3), m(0), m(0), m(0), Variability(), "");
  AreaSurcharge area2(area);
  EXPECT_DOUBLE_EQ(area2.YWidth().SIValue(), 3.0);
}

namespace {

class Recorder : public Visitor<ParaStripSurcharge, int>,
                 public Visitor<UniformSurcharge, int>,
                 public Visitor<Surcharge, int>,
                 public Visitor<const RampSurcharge, int> {
 public:
  std::vector<std::string> calls;
  int Visit(ParaStripSurcharge&) override {
    calls.push_back("ParaStrip");
    return 1;
  }
  int Visit(UniformSurcharge&) override {
    calls.push_back("Uniform");
    return 1;
  }
  int Visit(Surcharge&) override {
    calls.push_back("Surcharge");
    return 1;
  }
  int Visit(const RampSurcharge&) override {
    calls.push_back("const Ramp");
    return 1;
  }
};

}  // namespace

TEST(Surcharges, RampAndTriangularAreVisitedAsParallelStripsWithoutTheirOwnVisitor) {
  Recorder r;
  RampSurcharge ramp("r", "");
  TriangularSurcharge tri("t", "");
  RailwaySurcharge rail("rl", "");
  PointSurcharge point("p", "");
  EXPECT_EQ(ramp.Accept(r), 1);
  EXPECT_EQ(tri.Accept(r), 1);
  EXPECT_EQ(rail.Accept(r), 1);
  EXPECT_EQ(point.Accept(r), 1);
  const RampSurcharge& constRamp = ramp;
  EXPECT_EQ(constRamp.Accept(r), 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"ParaStrip", "ParaStrip", "Uniform", "Surcharge", "const Ramp"}));
}

TEST(Surcharges, TextsAndPictures) {
  const std::vector<std::pair<std::shared_ptr<Surcharge>, std::string>> kinds = {
      {std::make_shared<CustomUniformSurcharge>("x", ""), "Custom Uniform Surcharge"},
      {std::make_shared<HighwaySurcharge>("x", ""), "Highway Surcharge"},
      {std::make_shared<RailwaySurcharge>("x", ""), "Railway Surcharge"},
      {std::make_shared<FootpathSurcharge>("x", ""), "Footpath Surcharge"},
      {std::make_shared<BuildingSurcharge>("x", ""), "Building Surcharge"},
      {std::make_shared<PerpLineSurcharge>("x", ""), "Perpendicular Line Surcharge"},
      {std::make_shared<ParaLineSurcharge>("x", ""), "Parallel Line Surcharge"},
      {std::make_shared<PointSurcharge>("x", ""), "Point Surcharge"},
      {std::make_shared<PerpStripSurcharge>("x", ""), "Perpendicular Strip Surcharge"},
      {std::make_shared<ParaStripSurcharge>("x", ""), "Parallel Strip Surcharge"},
      {std::make_shared<AreaSurcharge>("x", ""), "Area Surcharge"},
      {std::make_shared<RampSurcharge>("x", ""), "Ramp Surcharge"},
      {std::make_shared<TriangularSurcharge>("x", ""), "Triangular Surcharge"},
  };
  for (const auto& [s, type] : kinds) {
    SCOPED_TRACE(type);
    EXPECT_EQ(s->Type(), type);
    EXPECT_EQ(s->DefaultName(), type);
    EXPECT_EQ(s->Kind(), "Surcharges");
    EXPECT_EQ(s->Category(), "Actions");
    for (bool large : {false, true}) {
      EXPECT_TRUE(s->TypeImage(large).Load().has_value());
      EXPECT_TRUE(s->KindImage(large).Load().has_value());
      EXPECT_TRUE(s->CategoryImage(large).Load().has_value());
    }
    EXPECT_TRUE(s->DroppingCursor().Load().has_value());
    EXPECT_TRUE(s->CopyingCursor().Load().has_value());
    EXPECT_TRUE(s->IsValid());
  }
  for (int id : {6500, 6514, 6534, 6535, 6536, 6540, 6541, 6542, 6543, 6544, 6545, 6550, 6551, 6552})
    EXPECT_TRUE(SurchargesDLL::Instance().HasString(id)) << id;
}
