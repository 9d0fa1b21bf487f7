/*
 * Checks the ground surfaces from outside, through their public methods. A table of setter calls
 * covers the limits and the wording of refusals; further tests cover the extent, the default
 * values, copying and swapping, visitor dispatch, and the texts and pictures. Fingerprint turns
 * the whole state of a ground into a string, which lets the table and the copy tests compare
 * objects without naming each field. The expected messages and type names rely on the library's
 * texts being loaded.
 */
#include <grounds/BilinearSlope.h>
#include <grounds/GroundsDLL.h>
#include <grounds/LinearSlope.h>
#include <grounds/PlaneGround.h>
#include <grounds/SteppedGround.h>

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <typeinfo>

using namespace Morrowfell;

namespace {

using Length = Quantity<0, 1, 0>;

Length m(double v) { return Length(v, SIUnits::m); }

// Every value a ground holds, as text.
std::string Fingerprint(const Ground& ground) {
  std::ostringstream out;
  // 17 significant digits are enough to tell any two different doubles apart, so even a change in
  // the last bit shows in the string.
  out.precision(17);
  out << ground.Name() << '|' << ground.GetDepth().SIValue() << '|' << ground.XStart().SIValue() << '|'
      << ground.XEnd().SIValue() << '|' << ground.YStart().SIValue() << '|' << ground.YEnd().SIValue();
  // The casts are not exclusive. A BilinearSlope matches both Slope and BilinearSlope and so gets
  // an |h and a |u part. A new ground type with fields needs its own part here, or changes to them
  // go unnoticed.
  if (const auto* p = dynamic_cast<const PlaneGround*>(&ground)) out << "|a" << p->SlopeAngle().Radians();
  if (const auto* s = dynamic_cast<const SteppedGround*>(&ground))
    out << "|s" << s->Width().SIValue() << ',' << s->Height().SIValue() << ',' << s->Flat().SIValue();
  if (const auto* s = dynamic_cast<const Slope*>(&ground))
    out << "|h" << s->Height().SIValue() << ',' << s->MainSlope().Radians() << ',' << s->CrestSlope().Radians();
  if (const auto* b = dynamic_cast<const BilinearSlope*>(&ground))
    out << "|u" << b->UpperHeight().SIValue() << ',' << b->UpperSlope().Radians();
  return out.str();
}

// One setter call on a fresh ground, with the result it must have.
struct Case {
  const char* what;
  std::function<Ground*()> make;
  std::function<void(Ground&)> set;
  bool accepted;
  // Null for accepted calls, and for refusals where only the exception counts and not its wording.
  const char* text;
};

// The names P, S and B reappear in quotes in the expected messages, so a change here must be made
// there too.
Ground* NewPlane() { return new PlaneGround("P"); }
Ground* NewStep() { return new SteppedGround("S"); }
Ground* NewBilinear() { return new BilinearSlope("B"); }

// Wraps a setter call on a concrete type as a call on Ground. The reference cast throws
// std::bad_cast if a case pairs a setter with the wrong maker, so such a mistake cannot pass
// silently.
template <class T, class F>
std::function<void(Ground&)> On(F f) {
  return [f](Ground& g) { f(dynamic_cast<T&>(g)); };
}

}  // namespace

TEST(GroundLimits, SettersAcceptTheirRangeAndRefuseOutsideItLeavingTheGroundUnchanged) {
  // Comparisons with NaN are false, so a range test written as "below or above the limits" would
  // let it through. The case requires that it is refused.
  const double not_a_number = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"slope angle at the top", NewPlane, On<PlaneGround>([](PlaneGround& p) { p.SetSlopeAngle(Angle(45)); }), true,
       nullptr},
      {"slope angle at the bottom", NewPlane, On<PlaneGround>([](PlaneGround& p) { p.SetSlopeAngle(Angle(-45)); }),
       true, nullptr},
      {"slope angle too steep", NewPlane, On<PlaneGround>([](PlaneGround& p) { p.SetSlopeAngle(Angle(46)); }), false,
       "Slope angle of 'P' must be >= -45° and <= 45°. Value entered = 46°"},
      {"slope angle not a number", NewPlane,
       On<PlaneGround>([&](PlaneGround& p) { p.SetSlopeAngle(Angle::FromRadians(not_a_number)); }), false, nullptr},
      {"step width zero", NewStep, On<SteppedGround>([](SteppedGround& s) { s.SetWidth(m(0)); }), true, nullptr},
      {"step width negative", NewStep, On<SteppedGround>([](SteppedGround& s) { s.SetWidth(m(-0.5)); }), false,
       "Step width of 'S' must be >= 0 m and <= 100 m. Value entered = -0.5 m"},
      {"step height at the top", NewStep, On<SteppedGround>([](SteppedGround& s) { s.SetHeight(m(100)); }), true,
       nullptr},
      {"step height too high", NewStep, On<SteppedGround>([](SteppedGround& s) { s.SetHeight(m(101)); }), false,
       nullptr},
      {"flat length too long", NewStep, On<SteppedGround>([](SteppedGround& s) { s.SetFlat(m(100.5)); }), false,
       "Flat length of 'S' must be >= 0 m and <= 100 m. Value entered = 100.5 m"},
      {"slope height zero", NewBilinear, On<Slope>([](Slope& s) { s.SetHeight(m(0)); }), false,
       "Slope height of 'B' must be > 0 m and <= 100 m. Value entered = 0 m"},
      {"slope height at the top", NewBilinear, On<Slope>([](Slope& s) { s.SetHeight(m(100)); }), true, nullptr},
      {"main slope vertical", NewBilinear, On<Slope>([](Slope& s) { s.SetMainSlope(Angle(90)); }), true, nullptr},
      {"main slope flat", NewBilinear, On<Slope>([](Slope& s) { s.SetMainSlope(Angle(0)); }), false,
       "Slope angle of 'B' must be > 0° and <= 90°. Value entered = 0°"},
      {"main slope overhanging", NewBilinear, On<Slope>([](Slope& s) { s.SetMainSlope(Angle(91)); }), false, nullptr},
      {"crest slope down", NewBilinear, On<Slope>([](Slope& s) { s.SetCrestSlope(Angle(-45)); }), true, nullptr},
      {"crest slope too steep", NewBilinear, On<Slope>([](Slope& s) { s.SetCrestSlope(Angle(50)); }), false,
       "Crest slope angle of 'B' must be >= -45° and <= 45°. Value entered = 50°"},
      {"upper height zero", NewBilinear, On<BilinearSlope>([](BilinearSlope& b) { b.SetUpperHeight(m(0)); }), true,
       nullptr},
      {"upper height above the slope height", NewBilinear,
       On<BilinearSlope>([](BilinearSlope& b) { b.SetUpperHeight(m(50)); }), true, nullptr},
      {"upper height too high", NewBilinear, On<BilinearSlope>([](BilinearSlope& b) { b.SetUpperHeight(m(101)); }),
       false, "Upper slope height of 'B' must be >= 0 m and <= 100 m. Value entered = 101 m"},
      {"upper slope flat", NewBilinear, On<BilinearSlope>([](BilinearSlope& b) { b.SetUpperSlope(Angle(0)); }), false,
       "Upper slope angle of 'B' must be > 0° and <= 90°. Value entered = 0°"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own ground, so an accepted value cannot leak into the next one.
    std::unique_ptr<Ground> ground(c.make());
    const std::string before = Fingerprint(*ground);
    if (c.accepted) {
      EXPECT_NO_THROW(c.set(*ground));
      // The comparison at the end of the loop is for refusals alone; an accepted value is meant to
      // alter the fingerprint.
      continue;
    }
    try {
      c.set(*ground);
      // Reached only if the setter did not throw. ADD_FAILURE does not leave the test, so the
      // state is still compared and the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const Ground::OutOfRangeError& error) {
      if (c.text) {
        EXPECT_STREQ(error.what(), c.text);
      }
    }
    // Shows that the setter checks before it assigns.
    EXPECT_EQ(Fingerprint(*ground), before);
  }
}

TEST(GroundExtent, UnboundedByDefaultAndStartBeforeEnd) {
  PlaneGround ground("P");
  EXPECT_EQ(ground.XStart(), -SpaceItem::Infinity());
  EXPECT_EQ(ground.XEnd(), SpaceItem::Infinity());
  EXPECT_EQ(ground.YStart(), -SpaceItem::Infinity());
  EXPECT_EQ(ground.YEnd(), SpaceItem::Infinity());

  ground.SetXExtent(m(-3), m(5));
  EXPECT_DOUBLE_EQ(ground.XStart().SIValue(), -3.0);
  EXPECT_DOUBLE_EQ(ground.XEnd().SIValue(), 5.0);
  try {
    // Start equal to end is the edge case: the extent would be empty, and the strict comparison
    // refuses it.
    ground.SetXExtent(m(5), m(5));
    ADD_FAILURE() << "accepted";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "The extent of 'P' must start before it ends");
  }
  EXPECT_THROW(ground.SetYExtent(m(2), m(1)), Error);
  EXPECT_DOUBLE_EQ(ground.XEnd().SIValue(), 5.0);
  // The refused pair of 2 m and 1 m has not touched the Y extent, which is still the unbounded
  // default.
  EXPECT_EQ(ground.YEnd(), SpaceItem::Infinity());
}

TEST(GroundValues, DefaultsAndPositionArguments) {
  PlaneGround plane("P");
  // No constructor sets this angle, so the line guards the default value of Angle itself.
  EXPECT_EQ(plane.SlopeAngle(), Angle(0));
  EXPECT_EQ(plane.GetDepth(), m(0));

  // The three lengths go to SpaceItem as depth, x, y.
  PlaneGround placed("Q", m(1.5), m(2), m(3), "notes");
  // The three lengths differ, so an exchange of any two arguments would show.
  EXPECT_DOUBLE_EQ(placed.GetDepth().SIValue(), 1.5);
  EXPECT_DOUBLE_EQ(placed.GetX().SIValue(), 2.0);
  EXPECT_DOUBLE_EQ(placed.GetY().SIValue(), 3.0);
  EXPECT_EQ(placed.Notes(), "notes");

  SteppedGround step("S");
  EXPECT_DOUBLE_EQ(step.Width().SIValue(), 1.0);
  EXPECT_DOUBLE_EQ(step.Height().SIValue(), 1.0);
  EXPECT_DOUBLE_EQ(step.Flat().SIValue(), 2.0);

  // 1 in 2 and 1 in 3.
  BilinearSlope slope("B");
  EXPECT_DOUBLE_EQ(slope.Height().SIValue(), 3.0);
  // The constructor stores atan(0.5), so the tangent must give back the ratio of 1 in 2. The next
  // line states the same angle in degrees.
  EXPECT_NEAR(std::tan(slope.MainSlope().Radians()), 0.5, 1e-15);
  EXPECT_NEAR(slope.MainSlope().Degrees(), 26.565, 1e-3);
  EXPECT_EQ(slope.CrestSlope(), Angle(0));
  EXPECT_DOUBLE_EQ(slope.UpperHeight().SIValue(), 1.5);
  EXPECT_NEAR(std::tan(slope.UpperSlope().Radians()), 1.0 / 3.0, 1e-15);

  EXPECT_TRUE(plane.IsValid());
  // IsValid asks about the position only, so it is tried at the default depth and again at 5 m.
  plane.SetDepth(m(5));
  EXPECT_TRUE(plane.IsValid());
}

TEST(GroundCopies, CopyCloneAndSwap) {
  BilinearSlope original("B", "notes");
  // These values all differ from the defaults, except the X start moved from unbounded to 0; a
  // field missed by copying would therefore change the fingerprint.
  original.SetHeight(m(6));
  original.SetUpperSlope(Angle(20));
  original.SetXExtent(m(0), m(10));
  original.SetDepth(m(1));

  BilinearSlope copy(original);
  EXPECT_EQ(Fingerprint(copy), Fingerprint(original));
  // Clone hands back a new object that the caller owns. It arrives as an Item, hence the cast
  // before the fingerprint is taken.
  std::unique_ptr<Item> clone(original.Clone());
  EXPECT_EQ(Fingerprint(dynamic_cast<BilinearSlope&>(*clone)), Fingerprint(original));

  BilinearSlope other("C");
  // Both strings are taken before the swap, since it changes both objects. They include the names,
  // so B and C must change places as well.
  const std::string fo = Fingerprint(original), fc = Fingerprint(other);
  other.Swap(original);
  EXPECT_EQ(Fingerprint(other), fo);
  EXPECT_EQ(Fingerprint(original), fc);

  LinearSlope linear("L");
  // LinearSlope and BilinearSlope share the base Slope, but Copy demands the same concrete class
  // and throws otherwise.
  EXPECT_THROW(other.Copy(linear), std::bad_cast);
  other.Copy(copy);
  EXPECT_EQ(Fingerprint(other), Fingerprint(copy));

  PlaneGround p1("P1");
  p1.SetSlopeAngle(Angle(10));
  PlaneGround p2("P2");
  p2.Copy(p1);
  EXPECT_EQ(p2.SlopeAngle(), Angle(10));
  // Copy takes over the name too, not just the dimensions.
  EXPECT_EQ(p2.Name(), "P1");
}

namespace {

// Has an overload for each concrete ground. The comma expression first records which overload ran
// and then returns 1, the value Accept is expected to pass back.
class GroundVisitor : public Visitor<PlaneGround>,
                      public Visitor<SteppedGround>,
                      public Visitor<LinearSlope>,
                      public Visitor<BilinearSlope> {
 public:
  std::string seen;
  int Visit(PlaneGround&) override { return seen = "plane", 1; }
  int Visit(SteppedGround&) override { return seen = "stepped", 1; }
  int Visit(LinearSlope&) override { return seen = "linear", 1; }
  int Visit(BilinearSlope&) override { return seen = "bilinear", 1; }
};

// Knows the base classes only, so Accept has to fall back from the concrete type. The recorded
// text tells at which base it stopped.
class FamilyVisitor : public Visitor<Slope>, public Visitor<Ground>, public Visitor<SpaceItem> {
 public:
  std::string seen;
  int Visit(Slope&) override { return seen = "slope", 1; }
  int Visit(Ground&) override { return seen = "ground", 1; }
  int Visit(SpaceItem&) override { return seen = "space item", 1; }
};

// Accepts const items only, to tell the two forms of Accept apart.
class SpaceItemsOnly : public Visitor<const SpaceItem> {
 public:
  int Visit(const SpaceItem&) override { return 1; }
};

}  // namespace

TEST(GroundVisitors, EachKindVisitsItsOwnClassThenItsBases) {
  PlaneGround plane("P");
  SteppedGround step("S");
  LinearSlope linear("L");
  BilinearSlope bilinear("B");
  const struct {
    Ground* ground;
    const char* own;
    // The nearest base the family visitor handles: Slope for both slopes, although they are
    // Grounds as well.
    const char* family;
  } cases[] = {{&plane, "plane", "ground"},
               {&step, "stepped", "ground"},
               {&linear, "linear", "slope"},
               {&bilinear, "bilinear", "slope"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.own);
    GroundVisitor own;
    EXPECT_EQ(c.ground->Accept(own), 1);
    EXPECT_EQ(own.seen, c.own);
    FamilyVisitor family;
    EXPECT_EQ(c.ground->Accept(family), 1);
    EXPECT_EQ(family.seen, c.family);
    SpaceItemsOnly space;
    // Through the const reference the visitor is found and gives 1. Through the non-const pointer
    // the same visitor is not matched, and Accept returns 0.
    const Ground& constant = *c.ground;
    EXPECT_EQ(constant.Accept(space), 1);
    EXPECT_EQ(c.ground->Accept(space), 0);
  }
}

TEST(GroundTexts, TypesKindsCategoriesPicturesAndCaptions) {
  PlaneGround plane("P");
  SteppedGround step("S");
  LinearSlope linear("L");
  BilinearSlope bilinear("B");
  EXPECT_EQ(plane.Type(), "Plane Ground");
  EXPECT_EQ(GroundsDLL::Instance().LoadString(7002), plane.Type());  // the project wizard's prototype name
  EXPECT_EQ(step.Type(), "Stepped Ground");
  EXPECT_EQ(linear.Type(), "Linear Slope");
  EXPECT_EQ(bilinear.Type(), "Bilinear Slope");
  EXPECT_EQ(plane.DefaultName(), "Plane Ground");

  // Pointers to the base class make the checks below go through the virtual methods.
  const Ground* grounds[] = {&plane, &step, &linear, &bilinear};
  for (const Ground* ground : grounds) {
    SCOPED_TRACE(ground->Type());
    // A geometrical object, never a geotechnical constituent or structural element.
    EXPECT_NE(dynamic_cast<const GeometricalObject*>(ground), nullptr);
    EXPECT_EQ(dynamic_cast<const GeotechnicalConstituent*>(ground), nullptr);
    EXPECT_EQ(ground->Kind(), "Geometrical Object");
    EXPECT_EQ(ground->Category(), "Geometrical Objects");
    for (bool large : {false, true}) {
      // Loading proves that the picture exists in the module, which constructing the resource from
      // its number would not.
      EXPECT_TRUE(ground->TypeImage(large).Load().has_value());
      EXPECT_TRUE(ground->CategoryImage(large).Load().has_value());
    }
    EXPECT_TRUE(ground->DroppingCursor().Load().has_value());
    EXPECT_TRUE(ground->CopyingCursor().Load().has_value());
  }
  // These are the numbers of the Text enum in the library's private Texts.h, written out again
  // because the test does not include it. A text added there should be added here.
  for (int id : {7001, 7002, 7003, 7004, 7005, 7009, 7010, 7011, 7013, 7014, 7015, 7016, 7017, 7050, 7051, 7052})
    EXPECT_TRUE(GroundsDLL::Instance().HasString(id)) << id;
}
