/*
 * Tests the five kinds of water table through their public methods: limits and messages, derived
 * values, copying, visitor dispatch and module resources. The limit cases run from one table of
 * rows, each building a new object and calling one setter. Fingerprint turns a table's state into
 * a string, which the limit and copy tests compare to show that state was kept or carried over.
 * Expected numbers are in SI base units, while the inputs mostly use metres, kPa and kN/m³.
 */
#include <pelmuir/BishopRuWaterTable.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/PelmuirDLL.h>
#include <pelmuir/SlopeFlowWaterTable.h>
#include <pelmuir/StandingWaterTable.h>

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <typeinfo>

using namespace Morrowfell;

namespace {

using Length = Quantity<0, 1, 0>;
using Density = Quantity<1, -3, 0>;
using Weight = Quantity<1, -2, -2>;
using Stress = Quantity<1, -1, -2>;
using Scalar = Quantity<0, 0, 0>;

// Written out here so that the expected weight does not come from the library under test.
constexpr double g = 9.80665;

// These three helpers take engineering units, while SIValue() reads back base units: kPa(5)
// compares as 5000.
Length m(double v) { return Length(v, SIUnits::m); }
Stress kPa(double v) { return Stress(v, SIUnits::kPa); }
Weight kNm3(double v) { return Weight(v, SIUnits::kN_per_m3); }

// Covers the name, depth, density and the fields of the concrete kind, including values that the
// getters hide. Notes, x and y are left out, so a test that cares about them must check them
// itself.
std::string Fingerprint(const WaterTable& table) {
  std::ostringstream out;
  // 17 significant digits tell any two different doubles apart, so even a tiny change shows.
  out.precision(17);
  out << table.Name() << '|' << table.GetDepth().SIValue() << '|' << table.Density().SIValue();
  if (const auto* t = dynamic_cast<const GroundWaterTable*>(&table)) {
    out << "|g" << t->IsHydraulicGradientSpecified() << t->IsHydraulicPressureSpecified();
    // While a flag is off, the getters return the defaults. Switching both flags on in a copy
    // reveals the stored values without altering the table being examined. A linear seepage table
    // passes the cast as well and is copied as its ground water part.
    auto copy = *t;
    copy.SpecifyHydraulicGradient(true);
    copy.SpecifyHydraulicPressure(true);
    out << ',' << copy.HydraulicGradient().SIValue() << ',' << copy.HydraulicPressure().SIValue();
  }
  if (const auto* t = dynamic_cast<const StandingWaterTable*>(&table)) {
    // The same approach for the tidal ranges, which would read as zero on a table that is not
    // tidal.
    auto copy = *t;
    copy.SetTidal(true);
    out << "|s" << t->IsTidal() << ',' << copy.SpringTidalRange().SIValue() << ',' << copy.NeapTidalRange().SIValue();
  }
  if (const auto* t = dynamic_cast<const SlopeFlowWaterTable*>(&table)) out << "|f" << t->Flow();
  if (const auto* t = dynamic_cast<const BishopRuWaterTable*>(&table)) out << "|r" << t->Ru().SIValue();
  return out.str();
}

// One row of the limits test. make returns a new table that the caller owns, and set calls the
// setter in question. text is the exact message expected from a refusal, or null where the kind of
// exception is enough.
struct Case {
  const char* what;
  std::function<WaterTable*()> make;
  std::function<void(WaterTable&)> set;
  bool accepted;
  const char* text;
};

// Adapts a function for one concrete class to the common signature in Case. If a row pairs it with
// the wrong kind of table, the cast throws std::bad_cast, which fails the test instead of passing
// as a range refusal.
template <class T, class F>
std::function<void(WaterTable&)> On(F f) {
  return [f](WaterTable& w) { f(dynamic_cast<T&>(w)); };
}

WaterTable* NewGround() { return new GroundWaterTable("W"); }
WaterTable* NewStanding() { return new StandingWaterTable("S"); }

}  // namespace

// Rows on a limit, such as 950 kg/m³ or a ru of 1, must be accepted, and rows beyond one must be
// refused with the table left as it was.
TEST(WaterTableLimits, SettersAcceptTheirRangeAndRefuseOutsideItLeavingTheTableUnchanged) {
  const Case cases[] = {
      {"fresh water", NewGround, [](WaterTable& w) { w.SetDensity(Density(950.0)); }, true, nullptr},
      {"brine", NewStanding, [](WaterTable& w) { w.SetDensity(Density(1250.0)); }, true, nullptr},
      {"too light", NewGround, [](WaterTable& w) { w.SetDensity(Density(900.0)); }, false,
       "Density of water of 'W' must be >= 950 kg/m³ and <= 1250 kg/m³. Value entered = 900 kg/m³"},
      {"too heavy", NewStanding, [](WaterTable& w) { w.SetDensity(Density(1300.0)); }, false, nullptr},
      {"gradient zero", NewGround, On<GroundWaterTable>([](GroundWaterTable& t) { t.SetHydraulicGradient(kNm3(0)); }),
       true, nullptr},
      {"gradient too steep", NewGround,
       On<GroundWaterTable>([](GroundWaterTable& t) { t.SetHydraulicGradient(kNm3(31)); }), false,
       "Hydraulic gradient of 'W' must be >= 0 kN/m³ and <= 30 kN/m³. Value entered = 31 kN/m³"},
      {"suction", NewGround, On<GroundWaterTable>([](GroundWaterTable& t) { t.SetHydraulicPressure(kPa(-100)); }), true,
       nullptr},
      {"too much suction", NewGround,
       On<GroundWaterTable>([](GroundWaterTable& t) { t.SetHydraulicPressure(kPa(-101)); }), false,
       "Pressure at water level of 'W' must be >= -100 kPa and <= 1000 kPa. Value entered = -101 kPa"},
      {"spring range at the top", NewStanding,
       On<StandingWaterTable>([](StandingWaterTable& t) { t.SetSpringTidalRange(m(20)); }), true, nullptr},
      {"spring range too large", NewStanding,
       On<StandingWaterTable>([](StandingWaterTable& t) { t.SetSpringTidalRange(m(21)); }), false,
       "Spring tidal range of 'S' must be >= 0 m and <= 20 m. Value entered = 21 m"},
      {"neap range negative", NewStanding,
       On<StandingWaterTable>([](StandingWaterTable& t) { t.SetNeapTidalRange(m(-1)); }), false, nullptr},
      {"neap above spring", NewStanding,
       On<StandingWaterTable>([](StandingWaterTable& t) { t.SetNeapTidalRange(m(10)); }), true, nullptr},
      {"ru one", [] { return new BishopRuWaterTable("R"); },
       On<BishopRuWaterTable>([](BishopRuWaterTable& t) { t.SetRu(Scalar(1.0)); }), true, nullptr},
      {"ru above one", [] { return new BishopRuWaterTable("R"); },
       On<BishopRuWaterTable>([](BishopRuWaterTable& t) { t.SetRu(Scalar(1.5)); }), false,
       "Pore-pressure ratio, ru of 'R' must be >= 0 and <= 1. Value entered = 1.5"},
      {"last flow", [] { return new SlopeFlowWaterTable("F"); },
       On<SlopeFlowWaterTable>([](SlopeFlowWaterTable& t) { t.SetFlow(3); }), true, nullptr},
      {"no such flow", [] { return new SlopeFlowWaterTable("F"); },
       On<SlopeFlowWaterTable>([](SlopeFlowWaterTable& t) { t.SetFlow(4); }), false,
       "Flow of 'F' must be >= 0 and <= 3. Value entered = 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<WaterTable> table(c.make());
    // Taken before the setter runs, for the comparison after a refusal. Accepted rows skip that
    // comparison, because their setter may change the state.
    const std::string before = Fingerprint(*table);
    if (c.accepted) {
      EXPECT_NO_THROW(c.set(*table));
      continue;
    }
    try {
      c.set(*table);
      // Reached only if the setter returned normally. It records the failure without ending the
      // test, so the remaining rows still run.
      ADD_FAILURE() << "accepted";
    } catch (const WaterTable::OutOfRangeError& error) {
      if (c.text) {
        EXPECT_STREQ(error.what(), c.text);
      }
    }
    EXPECT_EQ(Fingerprint(*table), before);
  }
}

TEST(WaterTableValues, UnitWeightOfWaterIsDensityTimesStandardGravity) {
  GroundWaterTable table("W");
  EXPECT_DOUBLE_EQ(table.Density().SIValue(), 1000.0);
  EXPECT_NEAR(table.UnitWeightOfWater().SIValue(), 9806.65, 1e-9);
  // Sea water: 1025 × 9.80665 = 10 051.816 N/m³
  table.SetDensity(Density(1025.0));
  EXPECT_NEAR(table.UnitWeightOfWater().SIValue(), 10051.81625, 1e-6);
  // No gradient is specified, so it follows the density just set.
  EXPECT_NEAR(table.HydraulicGradient().SIValue(), 10051.81625, 1e-6);

  StandingWaterTable standing("S");
  standing.SetDensity(Density(1100.0));
  // StandingWaterTable takes the gradient of the base class: 1100 × 9.80665 = 10787.315 N/m³.
  EXPECT_NEAR(standing.HydraulicGradient().SIValue(), 1100.0 * g, 1e-9);
}

// One table is taken through its settings step by step, so each expectation depends on the calls
// above it.
TEST(WaterTableValues, PorePressureUnderAGroundWaterTable) {
  GroundWaterTable table("W");
  table.SetDepth(m(2));
  // At and above the level: the pressure carried down.
  EXPECT_DOUBLE_EQ(table.PorePressureAt(m(1), kPa(0)).SIValue(), 0.0);
  // Exactly at the level the 5 kPa comes back unchanged.
  EXPECT_DOUBLE_EQ(table.PorePressureAt(m(2), kPa(5)).SIValue(), 5000.0);
  // Hydrostatic below it: 3 m × 9.80665 kN/m³ = 29.41995 kPa.
  EXPECT_NEAR(table.PorePressureAt(m(5), kPa(0)).SIValue(), 29419.95, 1e-6);
  // 4 kPa carried down plus 29.41995 kPa of water gives 33.41995 kPa.
  EXPECT_NEAR(table.PorePressureAt(m(5), kPa(4)).SIValue(), 33419.95, 1e-6);

  // A specified gradient of 12 kN/m³: 3 m × 12 = 36 kPa.
  table.SetHydraulicGradient(kNm3(12));
  EXPECT_NEAR(table.PorePressureAt(m(5), kPa(0)).SIValue(), 29419.95, 1e-6);  // stored, not yet specified
  table.SpecifyHydraulicGradient(true);
  EXPECT_DOUBLE_EQ(table.HydraulicGradient().SIValue(), 12000.0);
  EXPECT_NEAR(table.PorePressureAt(m(5), kPa(0)).SIValue(), 36000.0, 1e-9);

  // A specified pressure of 10 kPa at the level replaces the pressure carried down.
  table.SetHydraulicPressure(kPa(10));
  // Stored but not yet specified, so the getter still answers zero.
  EXPECT_EQ(table.HydraulicPressure(), kPa(0));
  table.SpecifyHydraulicPressure(true);
  EXPECT_DOUBLE_EQ(table.HydraulicPressure().SIValue(), 10000.0);
  // 10 + 3 × 12 = 46 kPa; the 4 kPa passed in no longer counts below the level.
  EXPECT_NEAR(table.PorePressureAt(m(5), kPa(4)).SIValue(), 46000.0, 1e-9);
  // Above the level the specified pressure has no say, and the 4 kPa is returned.
  EXPECT_DOUBLE_EQ(table.PorePressureAt(m(1), kPa(4)).SIValue(), 4000.0);
}

TEST(WaterTableValues, LinearSeepageStartsWithItsGradientSpecified) {
  LinearSeepageWaterTable seepage("L");
  EXPECT_TRUE(seepage.IsHydraulicGradientSpecified());
  EXPECT_FALSE(seepage.IsHydraulicPressureSpecified());
  EXPECT_NEAR(seepage.HydraulicGradient().SIValue(), 9806.65, 1e-9);
  // Takes effect without a call to SpecifyHydraulicGradient, unlike on a plain ground water table.
  seepage.SetHydraulicGradient(kNm3(5));
  EXPECT_DOUBLE_EQ(seepage.HydraulicGradient().SIValue(), 5000.0);

  GroundWaterTable ground("G");
  EXPECT_FALSE(ground.IsHydraulicGradientSpecified());
}

TEST(WaterTableValues, TidalRangesReadZeroUntilTheWaterIsTidal) {
  StandingWaterTable table("S");
  EXPECT_FALSE(table.IsTidal());
  EXPECT_EQ(table.SpringTidalRange(), m(0));
  EXPECT_EQ(table.NeapTidalRange(), m(0));
  table.SetSpringTidalRange(m(6));
  // The 6 m has been stored but stays hidden until the next line turns the tide on.
  EXPECT_EQ(table.SpringTidalRange(), m(0));
  table.SetTidal(true);
  EXPECT_DOUBLE_EQ(table.SpringTidalRange().SIValue(), 6.0);
  // Never set in this test, so this is the constructor's 2 m.
  EXPECT_DOUBLE_EQ(table.NeapTidalRange().SIValue(), 2.0);
  table.SetTidal(false);
  EXPECT_EQ(table.SpringTidalRange(), m(0));
}

TEST(WaterTableValues, SlopeFlowIsChosenByName) {
  SlopeFlowWaterTable table("F");
  EXPECT_EQ(table.Flow(), 0u);
  EXPECT_EQ(table.FlowName(), "Hydrostatic");
  table.SetFlowByName("Horizontal");
  EXPECT_EQ(table.Flow(), 2u);
  table.SetFlowByName("Pore-pressure ratio, ru");
  EXPECT_EQ(table.Flow(), 3u);
  try {
    // The small h is enough for a refusal, since names must match exactly.
    table.SetFlowByName("horizontal");
    ADD_FAILURE() << "accepted";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "'horizontal' is not a flow type of 'F'");
  }
  // The refused name has left the flow chosen before it in place.
  EXPECT_EQ(table.Flow(), 3u);
  table.SetFlow(1);
  EXPECT_EQ(table.FlowName(), "Parallel to the slope");
}

TEST(WaterTableCopies, CopyCloneAndSwap) {
  // The lengths are depth, x and y. Depth grows downwards, so -1 m puts the water surface above
  // the zero level.
  StandingWaterTable original("S", m(-1), m(3), m(0), "sea");
  EXPECT_DOUBLE_EQ(original.GetDepth().SIValue(), -1.0);
  EXPECT_DOUBLE_EQ(original.GetX().SIValue(), 3.0);
  original.SetTidal(true);
  original.SetNeapTidalRange(m(1.5));
  original.SetDensity(Density(1025.0));

  StandingWaterTable copy(original);
  EXPECT_EQ(Fingerprint(copy), Fingerprint(original));
  std::unique_ptr<Item> clone(original.Clone());
  // Clone() returns a plain Item pointer; the cast also proves that the clone is a
  // StandingWaterTable.
  EXPECT_EQ(Fingerprint(dynamic_cast<StandingWaterTable&>(*clone)), Fingerprint(original));
  // Checked separately because the fingerprint does not contain the notes.
  EXPECT_EQ(clone->Notes(), "sea");

  StandingWaterTable other("T");
  // Both must be taken before the swap, as afterwards neither object holds its former state.
  const std::string fo = Fingerprint(original), ft = Fingerprint(other);
  other.Swap(original);
  EXPECT_EQ(Fingerprint(other), fo);
  EXPECT_EQ(Fingerprint(original), ft);

  GroundWaterTable g1("G1");
  g1.SetHydraulicPressure(kPa(7));
  g1.SpecifyHydraulicPressure(true);
  GroundWaterTable g2("G2");
  g2.Copy(g1);
  EXPECT_EQ(Fingerprint(g2), Fingerprint(g1));
  // Copy accepts only a table of its own class, so a standing table is turned away.
  EXPECT_THROW(g2.Copy(original), std::bad_cast);
  // A linear seepage table is a ground water table, but not of the same class.
  LinearSeepageWaterTable seepage("L");
  EXPECT_THROW(seepage.Copy(g1), std::bad_cast);
}

namespace {

// Has a Visit for each of the five concrete classes, so dispatch should stop at the table's own
// class. The comma expression records the name first and then returns 1, which Accept passes back.
class KindVisitor : public Visitor<GroundWaterTable>,
                    public Visitor<LinearSeepageWaterTable>,
                    public Visitor<StandingWaterTable>,
                    public Visitor<SlopeFlowWaterTable>,
                    public Visitor<BishopRuWaterTable> {
 public:
  std::string seen;
  int Visit(GroundWaterTable&) override { return seen = "ground", 1; }
  int Visit(LinearSeepageWaterTable&) override { return seen = "seepage", 1; }
  int Visit(StandingWaterTable&) override { return seen = "standing", 1; }
  int Visit(SlopeFlowWaterTable&) override { return seen = "slope flow", 1; }
  int Visit(BishopRuWaterTable&) override { return seen = "ru", 1; }
};

// Knows only one concrete class and the common base, which forces the other kinds to fall back on
// a base class.
class FamilyVisitor : public Visitor<GroundWaterTable>, public Visitor<WaterTable> {
 public:
  std::string seen;
  int Visit(GroundWaterTable&) override { return seen = "ground", 1; }
  int Visit(WaterTable&) override { return seen = "water table", 1; }
};

}  // namespace

TEST(WaterTableVisitors, EachKindVisitsItsOwnClassThenItsBases) {
  GroundWaterTable ground("G");
  LinearSeepageWaterTable seepage("L");
  StandingWaterTable standing("S");
  SlopeFlowWaterTable flow("F");
  BishopRuWaterTable ru("R");
  // own is what KindVisitor should record and family what FamilyVisitor should. Seepage falls back
  // to "ground", its nearest base with a Visit, and the last three go on to "water table".
  const struct {
    WaterTable* table;
    const char* own;
    const char* family;
  } cases[] = {{&ground, "ground", "ground"},
               {&seepage, "seepage", "ground"},
               {&standing, "standing", "water table"},
               {&flow, "slope flow", "water table"},
               {&ru, "ru", "water table"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.own);
    // New visitors for each row, so that seen cannot carry over a name from the row before.
    KindVisitor own;
    EXPECT_EQ(c.table->Accept(own), 1);
    EXPECT_EQ(own.seen, c.own);
    FamilyVisitor family;
    EXPECT_EQ(c.table->Accept(family), 1);
    EXPECT_EQ(family.seen, c.family);
  }
}

TEST(WaterTableTexts, TypesClassTestsPicturesAndCaptions) {
  GroundWaterTable ground("G");
  LinearSeepageWaterTable seepage("L");
  StandingWaterTable standing("S");
  SlopeFlowWaterTable flow("F");
  BishopRuWaterTable ru("R");
  EXPECT_EQ(ground.Type(), "Ground Water Table");
  EXPECT_EQ(standing.Type(), "Standing Water Table");
  EXPECT_EQ(seepage.Type(), "Linear Seepage Water Table");
  EXPECT_EQ(flow.Type(), "Slope Flow Water Table");
  EXPECT_EQ(ru.Type(), "Bishop ru Water Table");

  // Going through base pointers shows that the overrides answer, not the static type.
  const WaterTable* tables[] = {&ground, &seepage, &standing, &flow, &ru};
  for (const WaterTable* table : tables) {
    SCOPED_TRACE(table->Type());
    EXPECT_NE(dynamic_cast<const GeotechnicalConstituent*>(table), nullptr);
    // A water table is a constituent of the ground but must not pass as a geometrical object;
    // class tests by dynamic_cast rely on that.
    EXPECT_EQ(dynamic_cast<const GeometricalObject*>(table), nullptr);
    EXPECT_EQ(table->Kind(), "Geotechnical Constituent");
    EXPECT_EQ(table->Category(), "Geotechnical Constituents");
    EXPECT_EQ(table->DefaultName(), table->Type());
    for (bool large : {false, true}) {
      // Loading is what proves that the module really holds the picture, in both sizes.
      EXPECT_TRUE(table->TypeImage(large).Load().has_value());
      EXPECT_TRUE(table->CategoryImage(large).Load().has_value());
    }
    EXPECT_TRUE(table->DroppingCursor().Load().has_value());
    EXPECT_TRUE(table->CopyingCursor().Load().has_value());
    EXPECT_TRUE(table->IsValid());
  }
  // Checks presence only, not wording. The list goes beyond the names in Texts.h: 8526 and 8527
  // are reached through first_flow, while 8509, 8510, 8512 and 8515 have no enumerator there.
  for (int id : {8501, 8502, 8503, 8504, 8505, 8506, 8509, 8510, 8511, 8512, 8513,
                 8514, 8515, 8516, 8517, 8524, 8525, 8526, 8527, 8528, 8550, 8552})
    EXPECT_TRUE(PelmuirDLL::Instance().HasString(id)) << id;
}
