#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/RudivovaDOD.h>
#include <vizerive/StripFooting.h>

#include <engineering/Stiffness.h>
#include <interfaces/Eurocode7Interface.h>
#include <materials/CustomConcrete.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Morrowfell {
namespace {

using Length = Quantity<0, 1, 0>;
const Length m{1.0};
Length Metres(double value) { return Length(value); }

// Removes the item from a document holding it and the footings, as deleting it from a project does.
void Remove(const std::shared_ptr<Item>& gone, std::initializer_list<Item*> footings) {
  BaseDocument document;
  for (Item* footing : footings) document.AddItem(std::shared_ptr<Item>(footing, [](Item*) {}));  // the test owns it
  document.AddItem(gone);
  document.RemoveItem(gone);
}

TEST(Footings, MadeFromNameAndNotesHaveTheDefaults) {
  PadFooting pad("Pad 1", "notes");
  StripFooting strip("Strip 1", "");
  CircularFooting circle("Circle 1", "");
  const std::vector<const SpreadFoundation*> all = {&pad, &strip, &circle};
  for (const SpreadFoundation* footing : all) {
    EXPECT_EQ(footing->Thickness(), Metres(1.0));
    EXPECT_FALSE(footing->GetMaterial());
    EXPECT_FALSE(footing->GetInterface());
    EXPECT_EQ(footing->MaterialName(), "n/a");
    EXPECT_EQ(footing->InterfaceType(), "n/a");
    EXPECT_EQ(footing->DefaultName(), "Spread Foundation");
    EXPECT_EQ(footing->Category(), "Spread Foundation");
    EXPECT_TRUE(footing->IsValid());
    EXPECT_EQ(footing->DepthLimits().first, Metres(-3.0));
    EXPECT_EQ(footing->DepthLimits().second, Metres(10.0));
  }
  EXPECT_EQ(pad.Type(), "Pad Footing");
  EXPECT_EQ(strip.Type(), "Strip Footing");
  EXPECT_EQ(circle.Type(), "Circular Footing");
  EXPECT_EQ(pad.Breadth(), Metres(1.5));
  EXPECT_EQ(pad.Length(), Metres(1.5));
  EXPECT_EQ(strip.Breadth(), Metres(1.5));
  EXPECT_EQ(circle.Diameter(), Metres(1.5));
  EXPECT_EQ(pad.Notes(), "notes");
}

TEST(Footings, BaseAreasAndCircumference) {
  PadFooting pad("Pad", "");
  EXPECT_DOUBLE_EQ(pad.GrossBaseArea().Value(), 2.25);
  pad.SetBreadth(Metres(2.0));
  pad.SetLength(Metres(0.5));
  EXPECT_DOUBLE_EQ(pad.GrossBaseArea().Value(), 1.0);

  StripFooting strip("Strip", "");
  for (double b : {0.5, 1.5, 3.0}) {
    strip.SetBreadth(Metres(b));
    EXPECT_TRUE(std::isinf(strip.GrossBaseArea().Value()));
    EXPECT_GT(strip.GrossBaseArea().Value(), 0.0);
  }

  CircularFooting circle("Circle", "");
  EXPECT_NEAR(circle.GrossBaseArea().Value(), 1.767146, 1e-6);  // pi * 1.5^2 / 4
  EXPECT_NEAR(circle.Circumference().Value(), 4.712389, 1e-6);  // pi * 1.5
}

TEST(Footings, WithoutMaterialDensityAndStiffnessNameTheFooting) {
  PadFooting pad("Pad 7", "");
  try {
    (void)pad.Density();
    FAIL() << "Density needs a material";
  } catch (const SpreadFoundation::NoMaterialError& error) {
    EXPECT_STREQ(error.what(), "No material has been specified for 'Pad 7'");
  }
  EXPECT_THROW((void)pad.YoungsModulus(), SpreadFoundation::NoMaterialError);
  EXPECT_THROW((void)pad.YoungsModulus(), Error);
}

TEST(Footings, DensityAndYoungsModulusComeFromTheConcrete) {
  auto concrete = std::make_shared<CustomConcrete>("C1");
  concrete->SetMassDensity(Quantity<1, -3, 0>(2400.0));
  concrete->GetStiffness()->SetShearModulus(Quantity<1, -1, -2>(12.5e9));
  concrete->GetStiffness()->SetPoissonsRatio(Quantity<0, 0, 0>(0.2));
  StripFooting strip("S", "");
  strip.SetMaterial(concrete);
  EXPECT_DOUBLE_EQ(strip.Density().Value(), 2400.0);
  EXPECT_DOUBLE_EQ(strip.YoungsModulus().Value(), 30e9);  // 2 * 12.5 GPa * (1 + 0.2)
  EXPECT_EQ(strip.MaterialName(), "C1");
}

// One row per dimension setter: the limits at and past both ends, and the message of a refusal.
struct LimitCase {
  const char* what;
  std::function<std::shared_ptr<SpreadFoundation>()> make;
  std::function<void(SpreadFoundation&, const Length&)> set;
  std::function<Length(const SpreadFoundation&)> get;
  double minimum;
  double maximum;
  const char* text;
};

std::vector<LimitCase> LimitCases() {
  auto pad = [] { return std::make_shared<PadFooting>("P", ""); };
  auto strip = [] { return std::make_shared<StripFooting>("S", ""); };
  auto circle = [] { return std::make_shared<CircularFooting>("C", ""); };
  auto asPad = [](SpreadFoundation& f) -> PadFooting& { return dynamic_cast<PadFooting&>(f); };
  return {
      {"thickness", pad, [](SpreadFoundation& f, const Length& v) { f.SetThickness(v); },
       [](const SpreadFoundation& f) { return f.Thickness(); }, 0.25, 3.0, "Footing thickness"},
      {"pad breadth", pad, [=](SpreadFoundation& f, const Length& v) { asPad(f).SetBreadth(v); },
       [](const SpreadFoundation& f) { return dynamic_cast<const PadFooting&>(f).Breadth(); }, 0.5, 3.0,
       "Footing breadth"},
      {"pad length", pad, [=](SpreadFoundation& f, const Length& v) { asPad(f).SetLength(v); },
       [](const SpreadFoundation& f) { return dynamic_cast<const PadFooting&>(f).Length(); }, 0.5, 3.0,
       "Footing length"},
      {"strip breadth", strip,
       [](SpreadFoundation& f, const Length& v) { dynamic_cast<StripFooting&>(f).SetBreadth(v); },
       [](const SpreadFoundation& f) { return dynamic_cast<const StripFooting&>(f).Breadth(); }, 0.5, 3.0,
       "Footing breadth"},
      {"diameter", circle,
       [](SpreadFoundation& f, const Length& v) { dynamic_cast<CircularFooting&>(f).SetDiameter(v); },
       [](const SpreadFoundation& f) { return dynamic_cast<const CircularFooting&>(f).Diameter(); }, 0.5, 3.0,
       "Footing diameter"},
  };
}

TEST(Footings, SettersAcceptBothEndsAndRefuseBeyondKeepingTheOldValue) {
  for (const auto& c : LimitCases()) {
    SCOPED_TRACE(c.what);
    auto footing = c.make();
    c.set(*footing, Metres(c.minimum));
    EXPECT_EQ(c.get(*footing), Metres(c.minimum));
    c.set(*footing, Metres(c.maximum));
    EXPECT_EQ(c.get(*footing), Metres(c.maximum));
    c.set(*footing, Metres(1.0));
    for (double bad : {c.minimum - 0.01, c.maximum + 0.01, 0.0, -1.0}) {
      try {
        c.set(*footing, Metres(bad));
        ADD_FAILURE() << "accepted " << bad;
      } catch (const OutOfRangeError& error) {
        const std::string expected = std::string(c.text) + " must be >= " + Error::ToText(Metres(c.minimum)) +
                                     " and <= " + Error::ToText(Metres(c.maximum)) +
                                     ". Value entered = " + Error::ToText(Metres(bad));
        EXPECT_EQ(error.what(), expected);
      }
      EXPECT_EQ(c.get(*footing), Metres(1.0));
    }
  }
}

TEST(Footings, MessagesWriteLengthsWithTheirUnits) {
  PadFooting pad("P", "");
  try {
    pad.SetBreadth(Length(350.0, SIUnits::cm));
    FAIL();
  } catch (const PadFooting::BreadthOutOfRangeError& error) {
    EXPECT_STREQ(error.what(), "Footing breadth must be >= 0.5 m and <= 3 m. Value entered = 350 cm");
  }
  pad.SetBreadth(Length(250.0, SIUnits::cm));  // accepted in any unit, stored in metres
  EXPECT_DOUBLE_EQ(pad.Breadth().Value(), 2.5);
}

TEST(Footings, ConstructorWithDimensionsTestsOnlyTheThickness) {
  const Length zero = Metres(0.0);
  try {
    PadFooting bad("Bad", Metres(5.0), Metres(1.0), Metres(1.0), zero, zero, zero, nullptr, nullptr, "");
    FAIL() << "a thickness of 5 m must create nothing";
  } catch (const SpreadFoundation::DimensionOutOfRangeError& error) {
    EXPECT_STREQ(error.what(), "Footing thickness must be >= 0.25 m and <= 3 m. Value entered = 5 m");
  }
  PadFooting wide("Wide", Metres(1.0), Metres(4.0), Metres(1.0), Metres(2.0), Metres(1.0), Metres(-1.0), nullptr,
                  nullptr, "n");
  EXPECT_FALSE(wide.IsValid());
  EXPECT_EQ(wide.Breadth(), Metres(4.0));
  EXPECT_EQ(wide.GetDepth(), Metres(2.0));
  EXPECT_EQ(wide.GetX(), Metres(1.0));
  EXPECT_EQ(wide.GetY(), Metres(-1.0));
  wide.SetBreadth(Metres(2.0));
  EXPECT_TRUE(wide.IsValid());
  StripFooting strip("S", Metres(0.25), Metres(0.2), zero, zero, zero, nullptr, nullptr, "");
  EXPECT_FALSE(strip.IsValid());
  CircularFooting circle("C", Metres(3.0), Metres(3.5), zero, zero, zero, nullptr, nullptr, "");
  EXPECT_FALSE(circle.IsValid());
}

class Destruction : public ::testing::Test {
 protected:
  std::shared_ptr<CustomConcrete> concrete = std::make_shared<CustomConcrete>("Concrete");
  std::shared_ptr<Eurocode7Interface> interface = std::make_shared<Eurocode7Interface>("Interface", "");
};

TEST_F(Destruction, CopiesShareTheMaterialAndEachForgetsItWhenItIsRemoved) {
  PadFooting pad("P", "");
  pad.SetMaterial(concrete);
  pad.SetInterface(interface);
  PadFooting copy(pad);
  EXPECT_EQ(copy.GetMaterial(), concrete);
  copy.ClearMaterial();
  EXPECT_EQ(pad.GetMaterial(), concrete);
  copy.SetMaterial(concrete);

  Remove(std::make_shared<CustomConcrete>("Other"), {&pad, &copy});  // neither material nor interface
  EXPECT_EQ(pad.GetMaterial(), concrete);
  EXPECT_EQ(pad.GetInterface(), interface);

  Remove(concrete, {&pad, &copy});
  EXPECT_FALSE(pad.GetMaterial());
  EXPECT_FALSE(copy.GetMaterial());
  EXPECT_EQ(pad.GetInterface(), interface);
  Remove(interface, {&pad, &copy});
  EXPECT_FALSE(pad.GetInterface());
  EXPECT_FALSE(copy.GetInterface());
}

TEST_F(Destruction, SwappedAndAssignedFootingsKeepReacting) {
  PadFooting a("A", "");
  PadFooting b("B", "");
  a.SetMaterial(concrete);
  b.SetInterface(interface);
  a.Swap(b);
  EXPECT_EQ(a.Name(), "B");
  EXPECT_EQ(b.GetMaterial(), concrete);
  EXPECT_EQ(a.GetInterface(), interface);
  Remove(concrete, {&a, &b});
  Remove(interface, {&a, &b});
  EXPECT_FALSE(b.GetMaterial());
  EXPECT_FALSE(a.GetInterface());

  CircularFooting c("C", "");
  CircularFooting d("D", "");
  d.SetMaterial(concrete);
  c = d;
  Remove(concrete, {&c, &d});
  EXPECT_FALSE(c.GetMaterial());
  EXPECT_FALSE(d.GetMaterial());
}

TEST_F(Destruction, ADestroyedFootingIsNeverCalledBack) {
  {
    auto* clone = [&] {
      StripFooting strip("S", "");
      strip.SetMaterial(concrete);
      return strip.Clone();
    }();
    EXPECT_EQ(dynamic_cast<StripFooting*>(clone)->GetMaterial(), concrete);
    delete clone;
  }
  Remove(concrete, {});  // nothing is left that could call back into the freed footing
  SUCCEED();
}

TEST(Footings, CopyAcrossKindsThrowsBadCastAndChangesNothing) {
  PadFooting pad("Pad", "");
  StripFooting strip("Strip", "");
  strip.SetBreadth(Metres(2.0));
  EXPECT_THROW(strip.Copy(pad), std::bad_cast);
  EXPECT_EQ(strip.Name(), "Strip");
  EXPECT_EQ(strip.Breadth(), Metres(2.0));

  PadFooting other("Other", "");
  other.SetLength(Metres(2.5));
  pad.Copy(other);
  EXPECT_EQ(pad.Name(), "Other");
  EXPECT_EQ(pad.Length(), Metres(2.5));
}

// Records which visits ran; each visit answers what the test asks of it.
class Recorder : public Visitor<StripFooting, int>,
                 public Visitor<SpaceItem, int>,
                 public Visitor<BaseVisitable<int>, int>,
                 public Visitor<const StripFooting, int> {
 public:
  int own = 0, space = 0, any = 0;
  std::vector<std::string> calls;
  int Visit(StripFooting&) override { return calls.push_back("strip"), own; }
  int Visit(SpaceItem&) override { return calls.push_back("space"), space; }
  int Visit(BaseVisitable<int>&) override { return calls.push_back("any"), any; }
  int Visit(const StripFooting&) override { return calls.push_back("const strip"), own; }
};

TEST(Footings, AcceptTriesOwnClassThenSpaceItemThenCatchAll) {
  struct Case {
    int own, space, any;
    std::vector<std::string> calls;
    int result;
  };
  const Case cases[] = {
      {1, 1, 1, {"strip"}, 1},
      {0, 1, 1, {"strip", "space"}, 1},
      {0, 0, 1, {"strip", "space", "any"}, 1},
      {0, 0, 0, {"strip", "space", "any"}, 0},
      {7, 0, 0, {"strip"}, 1},
  };
  StripFooting strip("S", "");
  for (const auto& c : cases) {
    Recorder recorder;
    recorder.own = c.own;
    recorder.space = c.space;
    recorder.any = c.any;
    EXPECT_EQ(strip.Accept(recorder), c.result);
    EXPECT_EQ(recorder.calls, c.calls);
  }
  Recorder recorder;
  recorder.own = 1;
  const StripFooting& constant = strip;
  EXPECT_EQ(constant.Accept(recorder), 1);
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"const strip"});
  // A pad is not a strip: the recorder sees it only as a space item.
  PadFooting pad("P", "");
  Recorder other;
  other.space = 1;
  EXPECT_EQ(pad.Accept(other), 1);
  EXPECT_EQ(other.calls, std::vector<std::string>{"space"});
}

TEST(Module, SingletonTextsPicturesAndCursors) {
  EXPECT_EQ(&RudivovaDOD::Instance(), &RudivovaDOD::Instance());
  EXPECT_EQ(RudivovaDOD::Instance().FileName(), "Vizerive.dll");
  EXPECT_NE(RudivovaDOD::Instance().Handle(), ProgramModuleHandle());  // the library itself was found
  EXPECT_EQ(RudivovaDOD::Instance().LoadString(14000), "Spread Foundation");
  EXPECT_EQ(RudivovaDOD::Instance().LoadString(14012),
            "Footing thickness must be >= <Minimum/> and <= <Maximum/>. Value entered = <Value/>");

  PadFooting pad("P", "");
  StripFooting strip("S", "");
  CircularFooting circle("C", "");
  EXPECT_EQ(circle.TypeImage(true).Id(), 14019);
  EXPECT_EQ(circle.TypeImage(false).Id(), 14003);
  const std::vector<BitmapResource> small = {pad.TypeImage(false), strip.TypeImage(false), circle.TypeImage(false),
                                             pad.CategoryImage(false)};
  const std::vector<BitmapResource> large = {pad.TypeImage(true), strip.TypeImage(true), circle.TypeImage(true),
                                             pad.CategoryImage(true)};
  for (const auto& picture : small) {
    ASSERT_TRUE(picture.Load()) << picture.Id();
    EXPECT_EQ(picture.Width(), 16) << picture.Id();
  }
  for (const auto& picture : large) {
    ASSERT_TRUE(picture.Load()) << picture.Id();
    EXPECT_EQ(picture.Width(), 32) << picture.Id();
  }
  for (const auto& cursor : {pad.DroppingCursor(), pad.CopyingCursor()}) {
    auto image = cursor.Load();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->hot_x, 3);
    EXPECT_EQ(image->hot_y, 2);
    EXPECT_EQ(cursor.Width(), 32);
  }
  EXPECT_EQ(pad.DroppingCursor().Id(), 14000);
  EXPECT_EQ(pad.CopyingCursor().Id(), 14001);
}

}  // namespace
}  // namespace Morrowfell
