#include <engineering/EngineeringDocument.h>
#include <engineering/ReferencePoints.h>
#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>

using namespace Morrowfell;

namespace {

using Length = Quantity<0, 1, 0>;

enum class Coordinate { x, y, depth };

struct PositionCase {
  Coordinate coordinate;
  double metres;
  bool accepted;
  const char* refusal;  // the whole text when refused
};

void Set(SpaceItem& item, Coordinate coordinate, const Length& value) {
  switch (coordinate) {
    case Coordinate::x: item.SetX(value); break;
    case Coordinate::y: item.SetY(value); break;
    case Coordinate::depth: item.SetDepth(value); break;
  }
}

Length Get(const SpaceItem& item, Coordinate coordinate) {
  switch (coordinate) {
    case Coordinate::x: return item.GetX();
    case Coordinate::y: return item.GetY();
    case Coordinate::depth: return item.GetDepth();
  }
  return Length();
}

const PositionCase position_cases[] = {
    {Coordinate::x, -1000.0, true, ""},
    {Coordinate::x, 1000.0, true, ""},
    {Coordinate::x, 0.0, true, ""},
    {Coordinate::x, 1000.5, false, "X must be >= -1000 m and <= 1000 m. Value entered = 1000.5 m"},
    {Coordinate::x, -1000.5, false, "X must be >= -1000 m and <= 1000 m. Value entered = -1000.5 m"},
    {Coordinate::y, -1000.0, true, ""},
    {Coordinate::y, 1000.0, true, ""},
    {Coordinate::y, 1000.25, false, "Y must be >= -1000 m and <= 1000 m. Value entered = 1000.25 m"},
    {Coordinate::y, -1001.0, false, "Y must be >= -1000 m and <= 1000 m. Value entered = -1001 m"},
    {Coordinate::depth, -100.0, true, ""},
    {Coordinate::depth, 1000.0, true, ""},
    {Coordinate::depth, -2.5, true, ""},
    {Coordinate::depth, -100.5, false, "The depth of 'P 1' must be >= -100 m and <= 1000 m. Value entered = -100.5 m"},
    {Coordinate::depth, 1000.5, false, "The depth of 'P 1' must be >= -100 m and <= 1000 m. Value entered = 1000.5 m"},
    {Coordinate::x, std::nan(""), false, "X must be >= -1000 m and <= 1000 m. Value entered = nan m"},
    {Coordinate::depth, std::numeric_limits<double>::infinity(), false,
     "The depth of 'P 1' must be >= -100 m and <= 1000 m. Value entered = inf m"},
};

}  // namespace

TEST(SpaceItem, PositionLimitsAcceptBothEndsAndRefuseWithTheValueAndLimits) {
  for (const auto& c : position_cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.coordinate)) + " " + std::to_string(c.metres));
    ObservationPoint point("P 1", "");
    point.SetX(Length(7.0));
    point.SetY(Length(8.0));
    point.SetDepth(Length(9.0));
    const Length before = Get(point, c.coordinate);
    if (c.accepted) {
      EXPECT_NO_THROW(Set(point, c.coordinate, Length(c.metres)));
      EXPECT_EQ(Get(point, c.coordinate).SIValue(), c.metres);
      EXPECT_TRUE(point.IsValid());
    } else {
      try {
        Set(point, c.coordinate, Length(c.metres));
        ADD_FAILURE() << "accepted";
      } catch (const SpaceItem::PositionOutOfRangeError& e) {
        EXPECT_EQ(std::string(e.what()), c.refusal);
      }
      EXPECT_EQ(Get(point, c.coordinate), before);
    }
  }
}

TEST(SpaceItem, RefusalIsAnOutOfRangeErrorOfTheCoreFamily) {
  ObservationPoint point("P", "");
  EXPECT_THROW(point.SetX(Length(2000.0)), OutOfRangeError);
  EXPECT_THROW(point.SetY(Length(2000.0)), Error);
}

TEST(SpaceItem, StoredValuesAreInBaseUnitsWhateverTheUnitGiven) {
  ObservationPoint point("P", "");
  point.SetX(Length(250.0, SIUnits::cm));
  EXPECT_EQ(point.GetX().GetUnits(), "m");
  EXPECT_DOUBLE_EQ(point.GetX().Value(), 2.5);
}

TEST(SpaceItem, LevelIsDatumMinusDepth) {
  ObservationPoint point("P", "");
  point.SetLevel(Length(97.5), Length(100.0));
  EXPECT_DOUBLE_EQ(point.GetDepth().SIValue(), 2.5);
  point.SetLevel(Length(99.0), Length(100.0));
  EXPECT_DOUBLE_EQ(point.Depth().SIValue(), 1.0);
  // Above the datum: negative depth.
  point.SetLevel(Length(103.0), Length(100.0));
  EXPECT_DOUBLE_EQ(point.GetDepth().SIValue(), -3.0);
}

TEST(SpaceItem, LevelGivingADepthOutOfRangeIsRefusedAndKeepsTheDepth) {
  ObservationPoint point("Deep", "");
  point.SetDepth(Length(4.0));
  try {
    point.SetLevel(Length(-1000.5), Length(0.0));
    FAIL() << "accepted";
  } catch (const OutOfRangeError& e) {
    EXPECT_EQ(std::string(e.what()), "The depth of 'Deep' must be >= -100 m and <= 1000 m. Value entered = 1000.5 m");
  }
  EXPECT_EQ(point.GetDepth(), Length(4.0));
}

TEST(SpaceItem, MoveToShiftsBothCoordinates) {
  // The datum editor: an item at (12, 3) with the new origin at (10, -5) ends at (2, 8).
  ObservationPoint point("P", "");
  point.MoveTo(Length(12.0), Length(3.0));
  point.MoveTo(point.GetX() - Length(10.0), point.GetY() - Length(-5.0));
  EXPECT_DOUBLE_EQ(point.GetX().SIValue(), 2.0);
  EXPECT_DOUBLE_EQ(point.GetY().SIValue(), 8.0);
}

TEST(SpaceItem, MoveToRefusingEitherCoordinateStoresNeither) {
  ObservationPoint point("P", "");
  point.MoveTo(Length(1.0), Length(2.0));
  EXPECT_THROW(point.MoveTo(Length(5.0), Length(1500.0)), SpaceItem::PositionOutOfRangeError);
  EXPECT_EQ(point.GetX(), Length(1.0));
  EXPECT_EQ(point.GetY(), Length(2.0));
  try {
    point.MoveTo(Length(-1500.0), Length(5.0));
    FAIL() << "accepted";
  } catch (const SpaceItem::PositionOutOfRangeError& e) {
    EXPECT_EQ(std::string(e.what()), "X must be >= -1000 m and <= 1000 m. Value entered = -1500 m");
  }
  EXPECT_EQ(point.GetX(), Length(1.0));
  EXPECT_EQ(point.GetY(), Length(2.0));
}

TEST(SpaceItem, ConstructorTakesDepthThenXThenYUncheckedAndIsValidReportsThem) {
  // Built through a reference point so that IsValid is that of a concrete family.
  OrdnanceDatum datum("D", "");
  EXPECT_TRUE(datum.IsValid());
  EXPECT_EQ(datum.GetX(), Length(0.0));
  EXPECT_EQ(datum.GetY(), Length(0.0));
  EXPECT_EQ(datum.GetDepth(), Length(0.0));

  struct Probe : SpaceItem {
    using SpaceItem::SpaceItem;
    std::string Type() const override { return "Probe"; }
    std::string Kind() const override { return "Probe"; }
    std::string Category() const override { return "Probe"; }
    BitmapResource CategoryImage(bool) const override { return {}; }
    BitmapResource KindImage(bool) const override { return {}; }
    BitmapResource TypeImage(bool) const override { return {}; }
    Item* Clone() const override { return new Probe(*this); }
    void Copy(const Item&) override {}
  };
  Probe probe("Probe", Length(3.0), Length(-4.0), Length(5.0), "notes");
  EXPECT_EQ(probe.GetDepth(), Length(3.0));
  EXPECT_EQ(probe.GetX(), Length(-4.0));
  EXPECT_EQ(probe.GetY(), Length(5.0));
  EXPECT_EQ(probe.Notes(), "notes");
  EXPECT_TRUE(probe.IsValidPosition());

  Probe far("Far", Length(2000.0), Length(0.0), Length(0.0), "");
  EXPECT_EQ(far.GetDepth(), Length(2000.0));
  EXPECT_FALSE(far.IsValidPosition());
}

TEST(SpaceItem, InfinityIsFiniteAndHalfSpaceStartsOff) {
  EXPECT_EQ(SpaceItem::Infinity().SIValue(), 1.0e5);
  EXPECT_FALSE(SpaceItem::half_space);
}

TEST(ReferencePoints, CopyCloneAndCopyKeepNameNotesAndPosition) {
  ObservationPoint a("A", "first");
  a.MoveTo(Length(1.0), Length(2.0));
  a.SetDepth(Length(3.0));

  const ObservationPoint copy(a);
  EXPECT_EQ(copy.Name(), "A");
  EXPECT_EQ(copy.Notes(), "first");
  EXPECT_EQ(copy.GetX(), Length(1.0));
  EXPECT_EQ(copy.GetY(), Length(2.0));
  EXPECT_EQ(copy.GetDepth(), Length(3.0));

  std::unique_ptr<Item> clone(a.Clone());
  auto* point = dynamic_cast<ObservationPoint*>(clone.get());
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->GetDepth(), Length(3.0));
  EXPECT_EQ(point->Name(), "A");

  ObservationPoint b("B", "second");
  b.Copy(a);
  EXPECT_EQ(b.Name(), "A");
  EXPECT_EQ(b.GetY(), Length(2.0));

  OrdnanceDatum datum("D", "");
  EXPECT_THROW(b.Copy(datum), std::bad_cast);
  EXPECT_EQ(b.Name(), "A");
}

TEST(ReferencePoints, SwapExchangesItemPartAndPosition) {
  OrdnanceDatum a("A", "a notes");
  a.SetDepth(Length(1.5));
  OrdnanceDatum b("B", "b notes");
  b.SetDepth(Length(-2.0));
  b.MoveTo(Length(4.0), Length(5.0));
  a.Swap(b);
  EXPECT_EQ(a.Name(), "B");
  EXPECT_EQ(a.Notes(), "b notes");
  EXPECT_EQ(a.GetDepth(), Length(-2.0));
  EXPECT_EQ(a.GetX(), Length(4.0));
  EXPECT_EQ(b.Name(), "A");
  EXPECT_EQ(b.GetDepth(), Length(1.5));
  EXPECT_EQ(b.GetY(), Length(0.0));

  a = b;
  EXPECT_EQ(a.Name(), "A");
  EXPECT_EQ(a.GetDepth(), Length(1.5));
}

TEST(ReferencePoints, TextsAndClassification) {
  OrdnanceDatum datum("D", "");
  ObservationPoint point("P", "");
  EXPECT_EQ(datum.Type(), "Ordnance Datum");
  EXPECT_EQ(point.Type(), "Observation Point");
  EXPECT_EQ(datum.DefaultName(), "Datum");
  EXPECT_EQ(point.DefaultName(), "Point");
  EXPECT_EQ(datum.Category(), "Reference Point");
  EXPECT_EQ(point.Category(), "Reference Point");
  EXPECT_EQ(datum.Kind(), "Geometrical Object");
  EXPECT_EQ(point.Kind(), "Geometrical Object");

  // Class tests from Item: each reference point is a geometrical object and nothing else.
  for (const Item* item : {static_cast<const Item*>(&datum), static_cast<const Item*>(&point)}) {
    EXPECT_NE(dynamic_cast<const SpaceItem*>(item), nullptr);
    EXPECT_NE(dynamic_cast<const GeometricalObject*>(item), nullptr);
    EXPECT_EQ(dynamic_cast<const StructuralElement*>(item), nullptr);
    EXPECT_EQ(dynamic_cast<const GeotechnicalConstituent*>(item), nullptr);
  }
}

TEST(ReferencePoints, PicturesAndCursorsArePresent) {
  OrdnanceDatum datum("D", "");
  ObservationPoint point("P", "");
  for (bool large : {false, true}) {
    EXPECT_TRUE(datum.TypeImage(large).Load().has_value());
    EXPECT_TRUE(point.TypeImage(large).Load().has_value());
    EXPECT_TRUE(datum.CategoryImage(large).Load().has_value());
    EXPECT_TRUE(datum.KindImage(large).Load().has_value());
  }
  EXPECT_FALSE(datum.TypeImage(false) == point.TypeImage(false));
  for (const auto& cursor : {datum.DroppingCursor(), point.CopyingCursor()}) {
    const auto image = cursor.Load();
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->hot_x, 3);
    EXPECT_EQ(image->hot_y, 2);
  }
}
