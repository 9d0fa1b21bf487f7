#include <sections/BearingPileSection.h>
#include <sections/CircularSection.h>
#include <sections/CustomSection.h>
#include <sections/Frodingham.h>
#include <sections/Larssen.h>
#include <sections/RectangularSection.h>
#include <sections/SectionsDLL.h>

#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Morrowfell;

namespace {

using Length = Quantity<0, 1, 0>;
using Area = Quantity<0, 2, 0>;
using Volume = Quantity<0, 3, 0>;
using SecondMoment = Quantity<0, 4, 0>;
constexpr double pi = std::numbers::pi;

// All four values of a section in SI numbers.
struct Values {
  double area, perimeter, modulus, inertia;
};

Values Of(const Section& s) {
  return {s.Area().SIValue(), s.Circumference().SIValue(), s.SectionModulus().SIValue(), s.MomentOfInertia().SIValue()};
}

void ExpectValues(const Section& s, const Values& expected) {
  const Values v = Of(s);
  EXPECT_NEAR(v.area, expected.area, 1e-12);
  EXPECT_NEAR(v.perimeter, expected.perimeter, 1e-12);
  EXPECT_NEAR(v.modulus, expected.modulus, 1e-12);
  EXPECT_NEAR(v.inertia, expected.inertia, 1e-12);
}

}  // namespace

TEST(RectangularSection, DefaultsAndComputedValues) {
  RectangularSection r("R", "");
  EXPECT_EQ(r.Breadth(), Length(0.3));
  EXPECT_EQ(r.Depth(), Length(0.3));
  // 0.3 x 0.3: A 0.09, p 1.2, Z 0.3^3/6, I 0.3^4/12.
  ExpectValues(r, {0.09, 1.2, 0.0045, 0.000675});

  r.SetBreadth(Length(0.5));
  r.SetDepth(Length(2.0));
  // B 0.5, D 2: A = 1, p = 5, Z = 0.5 x 4 / 6, I = 0.5 x 8 / 12.
  ExpectValues(r, {1.0, 5.0, 1.0 / 3.0, 1.0 / 3.0});
}

TEST(CircularSection, DefaultsRadiusAndComputedValues) {
  CircularSection c("C", "");
  EXPECT_EQ(c.Diameter(), Length(0.6));
  EXPECT_DOUBLE_EQ(c.Radius().SIValue(), 0.3);
  c.SetRadius(Length(0.5));
  EXPECT_DOUBLE_EQ(c.Diameter().SIValue(), 1.0);
  c.SetDiameter(Length(2.0));
  // D 2: A = pi, p = 2 pi, Z = 8 pi / 32, I = 16 pi / 64.
  ExpectValues(c, {pi, 2.0 * pi, pi / 4.0, pi / 4.0});
}

TEST(CircularSection, BuiltFromADiameterForAFooting) {
  const CircularSection c(Length(1.5));
  EXPECT_EQ(c.Name(), "");
  EXPECT_EQ(c.Notes(), "");
  EXPECT_NEAR(c.Area().SIValue(), pi * 1.5 * 1.5 / 4.0, 1e-12);
  EXPECT_NEAR(c.Circumference().SIValue(), pi * 1.5, 1e-12);
  EXPECT_THROW(CircularSection(Length(0.0)), Section::OutOfRangeError);
  EXPECT_THROW(CircularSection(Length(25.0)), OutOfRangeError);
}

TEST(CustomSection, DefaultsAreThoseOfASquareAndValuesAreIndependent) {
  CustomSection s("Cu", "");
  ExpectValues(s, {0.09, 1.2, 0.0045, 0.000675});
  s.SetArea(Area(2.0));
  ExpectValues(s, {2.0, 1.2, 0.0045, 0.000675});
  s.SetCircumference(Length(7.0));
  s.SetSectionModulus(Volume(0.5));
  s.SetMomentOfInertia(SecondMoment(3.0));
  ExpectValues(s, {2.0, 7.0, 0.5, 3.0});
}

namespace {

struct RangeCase {
  const char* what;
  std::function<void(Section&)> set;
  bool accepted;
  const char* refusal;
};

std::unique_ptr<Section> Fresh(const std::string& kind) {
  if (kind == "rect") return std::make_unique<RectangularSection>("Rect", "");
  if (kind == "circ") return std::make_unique<CircularSection>("Circ", "");
  return std::make_unique<CustomSection>("Cust", "");
}

}  // namespace

TEST(Sections, ValidityLimitsOfEverySetter) {
  const struct {
    const char* kind;
    RangeCase c;
  } cases[] = {
      {"rect", {"B 20", [](Section& s) { dynamic_cast<RectangularSection&>(s).SetBreadth(Length(20.0)); }, true, ""}},
      {"rect",
       {"B 0", [](Section& s) { dynamic_cast<RectangularSection&>(s).SetBreadth(Length(0.0)); }, false,
        "Breadth of 'Rect' must be > 0 m and <= 20 m. Value entered = 0 m"}},
      {"rect",
       {"B 20.5", [](Section& s) { dynamic_cast<RectangularSection&>(s).SetBreadth(Length(20.5)); }, false,
        "Breadth of 'Rect' must be > 0 m and <= 20 m. Value entered = 20.5 m"}},
      {"rect",
       {"D 1 mm", [](Section& s) { dynamic_cast<RectangularSection&>(s).SetDepth(Length(1.0, SIUnits::mm)); }, true,
        ""}},
      {"rect",
       {"D -1", [](Section& s) { dynamic_cast<RectangularSection&>(s).SetDepth(Length(-1.0)); }, false,
        "Depth of 'Rect' must be > 0 m and <= 20 m. Value entered = -1 m"}},
      {"circ", {"D 20", [](Section& s) { dynamic_cast<CircularSection&>(s).SetDiameter(Length(20.0)); }, true, ""}},
      {"circ",
       {"D 0", [](Section& s) { dynamic_cast<CircularSection&>(s).SetDiameter(Length(0.0)); }, false,
        "Diameter of 'Circ' must be > 0 m and <= 20 m. Value entered = 0 m"}},
      {"circ", {"r 10", [](Section& s) { dynamic_cast<CircularSection&>(s).SetRadius(Length(10.0)); }, true, ""}},
      // A radius meets the diameter's test, with the diameter it would give.
      {"circ",
       {"r 10.5", [](Section& s) { dynamic_cast<CircularSection&>(s).SetRadius(Length(10.5)); }, false,
        "Diameter of 'Circ' must be > 0 m and <= 20 m. Value entered = 21 m"}},
      {"cust", {"A 100", [](Section& s) { dynamic_cast<CustomSection&>(s).SetArea(Area(100.0)); }, true, ""}},
      {"cust",
       {"A 100.5", [](Section& s) { dynamic_cast<CustomSection&>(s).SetArea(Area(100.5)); }, false,
        "Area of 'Cust' must be > 0 m² and <= 100 m². Value entered = 100.5 m²"}},
      {"cust",
       {"A NaN", [](Section& s) { dynamic_cast<CustomSection&>(s).SetArea(Area(std::nan(""))); }, false,
        "Area of 'Cust' must be > 0 m² and <= 100 m². Value entered = nan m²"}},
      {"cust",
       {"A 0", [](Section& s) { dynamic_cast<CustomSection&>(s).SetArea(Area(0.0)); }, false,
        "Area of 'Cust' must be > 0 m² and <= 100 m². Value entered = 0 m²"}},
      {"cust",
       {"p 100", [](Section& s) { dynamic_cast<CustomSection&>(s).SetCircumference(Length(100.0)); }, true, ""}},
      {"cust",
       {"p 0", [](Section& s) { dynamic_cast<CustomSection&>(s).SetCircumference(Length(0.0)); }, false,
        "Circumference of 'Cust' must be > 0 m and <= 100 m. Value entered = 0 m"}},
      {"cust",
       {"Z 100", [](Section& s) { dynamic_cast<CustomSection&>(s).SetSectionModulus(Volume(100.0)); }, true, ""}},
      {"cust",
       {"Z 101", [](Section& s) { dynamic_cast<CustomSection&>(s).SetSectionModulus(Volume(101.0)); }, false,
        "Section modulus of 'Cust' must be > 0 m³ and <= 100 m³. Value entered = 101 m³"}},
      {"cust",
       {"I 1000", [](Section& s) { dynamic_cast<CustomSection&>(s).SetMomentOfInertia(SecondMoment(1000.0)); }, true,
        ""}},
      {"cust",
       {"I -1", [](Section& s) { dynamic_cast<CustomSection&>(s).SetMomentOfInertia(SecondMoment(-1.0)); }, false,
        "Second moment of area of 'Cust' must be > 0 m⁴ and <= 1000 m⁴. Value entered = -1 m⁴"}},
  };
  for (const auto& [kind, c] : cases) {
    SCOPED_TRACE(c.what);
    auto section = Fresh(kind);
    const Values before = Of(*section);
    if (c.accepted) {
      EXPECT_NO_THROW(c.set(*section));
      EXPECT_TRUE(section->IsValid());
    } else {
      try {
        c.set(*section);
        ADD_FAILURE() << "accepted";
      } catch (const Section::OutOfRangeError& e) {
        EXPECT_EQ(std::string(e.what()), c.refusal);
      }
      const Values after = Of(*section);
      EXPECT_EQ(after.area, before.area);
      EXPECT_EQ(after.perimeter, before.perimeter);
      EXPECT_EQ(after.modulus, before.modulus);
      EXPECT_EQ(after.inertia, before.inertia);
    }
  }
}

TEST(HotRolledSection, ValuesAreSetTogetherOrNotAtAll) {
  Larssen l("LX", "");
  EXPECT_EQ(l.Area(), Area(0.0));
  EXPECT_TRUE(l.DrawingFile().empty());
  l.SetSectionValues("LX16", "Sections/LX16.png", Area(0.0198), Length(1.9), Volume(0.0016), SecondMoment(0.000378));
  EXPECT_EQ(l.Designation(), "LX16");
  EXPECT_EQ(l.DrawingFile(), std::filesystem::path("Sections/LX16.png"));
  ExpectValues(l, {0.0198, 1.9, 0.0016, 0.000378});

  // The last value is refused, so none of the others is stored either.
  try {
    l.SetSectionValues("LX20", "", Area(0.02), Length(2.0), Volume(0.002), SecondMoment(0.0));
    FAIL() << "accepted";
  } catch (const Section::OutOfRangeError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Second moment of area of 'LX' must be > 0 m⁴ and <= 1000 m⁴. Value entered = 0 m⁴");
  }
  EXPECT_EQ(l.Designation(), "LX16");
  ExpectValues(l, {0.0198, 1.9, 0.0016, 0.000378});
}

TEST(Sections, CopyCloneSwapAndCopyFrom) {
  RectangularSection a("A", "a");
  a.SetBreadth(Length(1.0));
  RectangularSection b("B", "b");
  b.SetDepth(Length(2.0));
  const RectangularSection copy(a);
  EXPECT_EQ(copy.Name(), "A");
  EXPECT_EQ(copy.Breadth(), Length(1.0));
  a.Swap(b);
  EXPECT_EQ(a.Name(), "B");
  EXPECT_EQ(a.Breadth(), Length(0.3));
  EXPECT_EQ(a.Depth(), Length(2.0));
  EXPECT_EQ(b.Breadth(), Length(1.0));
  a.Copy(b);
  EXPECT_EQ(a.Name(), "A");
  EXPECT_EQ(a.Depth(), Length(0.3));
  const CircularSection circle("C", "");
  EXPECT_THROW(a.Copy(circle), std::bad_cast);

  Frodingham f("F", "");
  f.SetSectionValues("1BN", "f.png", Area(0.01), Length(1.0), Volume(0.001), SecondMoment(0.0001));
  std::unique_ptr<Item> clone(f.Clone());
  auto* fc = dynamic_cast<Frodingham*>(clone.get());
  ASSERT_NE(fc, nullptr);
  EXPECT_EQ(fc->Designation(), "1BN");
  EXPECT_EQ(fc->DrawingFile(), std::filesystem::path("f.png"));

  CustomSection c1("C1", "");
  c1.SetArea(Area(5.0));
  CustomSection c2("C2", "");
  c2 = c1;
  EXPECT_EQ(c2.Area(), Area(5.0));
  EXPECT_EQ(c2.Name(), "C1");
}

namespace {

struct Recorder : Visitor<RectangularSection>,
                  Visitor<CircularSection>,
                  Visitor<CustomSection>,
                  Visitor<Larssen>,
                  Visitor<MouldedSection>,
                  Visitor<HotRolledSection>,
                  Visitor<Section>,
                  Visitor<BaseVisitable<int>> {
  std::vector<std::string> calls;
  int own = 1, family = 1, section = 1;
  int Visit(RectangularSection&) override {
    calls.push_back("rect");
    return own;
  }
  int Visit(CircularSection&) override {
    calls.push_back("circ");
    return own;
  }
  int Visit(CustomSection&) override {
    calls.push_back("cust");
    return own;
  }
  int Visit(Larssen&) override {
    calls.push_back("larssen");
    return own;
  }
  int Visit(MouldedSection&) override {
    calls.push_back("moulded");
    return family;
  }
  int Visit(HotRolledSection&) override {
    calls.push_back("hot");
    return family;
  }
  int Visit(Section&) override {
    calls.push_back("section");
    return section;
  }
  int Visit(BaseVisitable<int>&) override {
    calls.push_back("any");
    return 1;
  }
};

}  // namespace

TEST(Sections, DispatchOwnClassThenFamilyThenSectionThenCatchAll) {
  RectangularSection r("R", "");
  CircularSection c("C", "");
  CustomSection u("U", "");
  Larssen l("L", "");
  Frodingham f("F", "");
  Recorder first;
  for (Item* item : std::vector<Item*>{&r, &c, &u, &l}) {
    EXPECT_EQ(item->Accept(first), 1);
  }
  EXPECT_EQ(first.calls, (std::vector<std::string>{"rect", "circ", "cust", "larssen"}));

  Recorder second;
  second.own = 0;
  second.family = 0;
  second.section = 0;
  EXPECT_EQ(static_cast<Item&>(c).Accept(second), 1);
  EXPECT_EQ(second.calls, (std::vector<std::string>{"circ", "moulded", "section", "any"}));

  // A Frodingham section has no visitor of its own here: its family answers.
  Recorder third;
  EXPECT_EQ(static_cast<Item&>(f).Accept(third), 1);
  EXPECT_EQ(third.calls, (std::vector<std::string>{"hot"}));
}

TEST(Sections, TextsPicturesAndClassTests) {
  RectangularSection r("R", "");
  CircularSection c("C", "");
  CustomSection u("U", "");
  Larssen l("L", "");
  Frodingham f("F", "");
  BearingPileSection b("B", "");
  EXPECT_EQ(r.Type(), "Rectangular Section");
  EXPECT_EQ(c.Type(), "Circular Section");
  EXPECT_EQ(u.Type(), "Custom Section");
  EXPECT_EQ(l.Type(), "Larssen Section");
  EXPECT_EQ(f.Type(), "Frodingham Section");
  EXPECT_EQ(b.Type(), "Bearing Pile Section");
  EXPECT_EQ(r.DefaultName(), "Rectangular Section");
  EXPECT_EQ(r.Kind(), "Moulded Sections");
  EXPECT_EQ(b.Kind(), "Hot-Rolled Sections");
  for (const Section* s : std::vector<const Section*>{&r, &c, &u, &l, &f, &b}) {
    EXPECT_EQ(s->Category(), "Sections");
    for (bool large : {false, true}) {
      EXPECT_TRUE(s->TypeImage(large).Load().has_value()) << s->Type();
      EXPECT_TRUE(s->KindImage(large).Load().has_value()) << s->Type();
      EXPECT_TRUE(s->CategoryImage(large).Load().has_value()) << s->Type();
    }
    EXPECT_TRUE(s->DroppingCursor().Load().has_value());
    EXPECT_TRUE(s->CopyingCursor().Load().has_value());
  }
  EXPECT_NE(dynamic_cast<const MouldedSection*>(static_cast<const Item*>(&u)), nullptr);
  EXPECT_EQ(dynamic_cast<const HotRolledSection*>(static_cast<const Item*>(&u)), nullptr);
  EXPECT_NE(dynamic_cast<const HotRolledSection*>(static_cast<const Item*>(&b)), nullptr);
}

TEST(SectionsDLL, EveryTextTheProgramLoadsIsPresent) {
  const Module& module = SectionsDLL::Instance();
  for (int id : {3500, 3501, 3502, 3510, 3511, 3512, 3513, 3514, 3515, 3528,
                 3541, 3542, 3543, 3544, 3548, 3549, 3554, 3555, 3560, 3561}) {
    EXPECT_TRUE(module.HasString(id)) << id;
  }
}
