#include <boreholes/StandardPenetrationTest.h>

#include "Texts.h"

#include <engineering/EngineeringDLL.h>
#include <morrowfell/Units.h>

namespace Morrowfell {

namespace {
const int depth_caption = 2573;  // engineering: the caption of the depth row
}

StandardPenetrationTest::StandardPenetrationTest(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), depth_(1.0), blow_count_(10) {}

std::string StandardPenetrationTest::Type() const { return BoreholesString(BoreholesText::standard_penetration_test); }

std::string StandardPenetrationTest::Kind() const { return BoreholesString(BoreholesText::tests); }

std::string StandardPenetrationTest::Category() const { return BoreholesString(BoreholesText::category); }

BitmapResource StandardPenetrationTest::TypeImage(bool large) const {
  return BitmapResource(BoreholesPicture::standard_penetration_test, BoreholesDLL::Instance(), large);
}

BitmapResource StandardPenetrationTest::KindImage(bool large) const {
  return BitmapResource(BoreholesPicture::standard_penetration_test, BoreholesDLL::Instance(), large);
}

BitmapResource StandardPenetrationTest::CategoryImage(bool large) const {
  return BitmapResource(BoreholesPicture::category, BoreholesDLL::Instance(), large);
}

CursorResource StandardPenetrationTest::DroppingCursor() const {
  return CursorResource(BoreholesPicture::dropping_cursor, BoreholesDLL::Instance());
}

CursorResource StandardPenetrationTest::CopyingCursor() const {
  return CursorResource(BoreholesPicture::copying_cursor, BoreholesDLL::Instance());
}

StandardPenetrationTest::Length StandardPenetrationTest::Depth() const { return depth_; }

std::pair<StandardPenetrationTest::Length, StandardPenetrationTest::Length> StandardPenetrationTest::DepthLimits() {
  return {Length(0.0, SIUnits::m), Length(200.0, SIUnits::m)};
}

bool StandardPenetrationTest::IsValidDepth(const Length& depth) const { return InRange(depth, DepthLimits()); }

void StandardPenetrationTest::SetDepth(const Length& depth) {
  if (!IsValidDepth(depth)) {
    const auto [minimum, maximum] = DepthLimits();
    throw OutOfRangeError(
        BoreholesRangeText(BoreholesText::range_inclusive, EngineeringDLL::Instance().LoadString(depth_caption)),
        Name(), depth.ConvertedTo(SIUnits::m), minimum, maximum);
  }
  depth_ = depth.InBaseUnits();
}

unsigned StandardPenetrationTest::BlowCount() const { return blow_count_; }

std::pair<unsigned, unsigned> StandardPenetrationTest::BlowCountLimits() { return {0u, 300u}; }

bool StandardPenetrationTest::IsValidBlowCount(unsigned blows) const { return InRange(blows, BlowCountLimits()); }

void StandardPenetrationTest::SetBlowCount(unsigned blows) {
  if (!IsValidBlowCount(blows)) {
    const auto [minimum, maximum] = BlowCountLimits();
    throw OutOfRangeError(
        BoreholesRangeText(BoreholesText::range_inclusive, BoreholesString(BoreholesText::blow_count)), Name(), blows,
        minimum, maximum);
  }
  blow_count_ = blows;
}

}  // namespace Morrowfell
