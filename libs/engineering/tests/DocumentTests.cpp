#include <engineering/EngineeringDocument.h>
#include <engineering/ReferencePoints.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace Morrowfell;

namespace {
using Length = Quantity<0, 1, 0>;
}

TEST(EngineeringDocument, SiteDatumLimitsAndModifiedFlag) {
  const struct {
    double level;
    bool accepted;
    const char* refusal;
  } cases[] = {
      {-1000.0, true, ""},
      {10000.0, true, ""},
      {12.5, true, ""},
      {-1000.5, false, "The site datum must be >= -1000 m and <= 10000 m. Value entered = -1000.5 m"},
      {10000.5, false, "The site datum must be >= -1000 m and <= 10000 m. Value entered = 10000.5 m"},
      {std::nan(""), false, "The site datum must be >= -1000 m and <= 10000 m. Value entered = nan m"},
  };
  for (const auto& c : cases) {
    EngineeringDocument document;
    document.SetSiteDatum(Length(3.0));
    document.SetModified(false);
    if (c.accepted) {
      document.SetSiteDatum(Length(c.level));
      EXPECT_EQ(document.SiteDatum().SIValue(), c.level);
      EXPECT_TRUE(document.IsModified());
    } else {
      try {
        document.SetSiteDatum(Length(c.level));
        ADD_FAILURE() << c.level << " accepted";
      } catch (const OutOfRangeError& e) {
        EXPECT_EQ(std::string(e.what()), c.refusal);
      }
      EXPECT_EQ(document.SiteDatum(), Length(3.0));
      EXPECT_FALSE(document.IsModified());
    }
  }
}

TEST(EngineeringDocument, NewDocumentHasDatumZero) {
  EngineeringDocument document;
  EXPECT_EQ(document.SiteDatum(), Length(0.0));
}

TEST(EngineeringDocument, LevelOfAnItemBelowTheDatum) {
  EngineeringDocument document;
  document.SetSiteDatum(Length(100.0));
  ObservationPoint point("P", "");
  point.SetDepth(Length(2.5));
  EXPECT_DOUBLE_EQ((document.SiteDatum() - point.GetDepth()).SIValue(), 97.5);
}

TEST(EngineeringDocument, SwapExchangesItemsAndDatum) {
  EngineeringDocument a;
  a.SetSiteDatum(Length(5.0));
  auto point = std::make_shared<ObservationPoint>("P", "");
  a.AddItem(point);
  EngineeringDocument b;
  b.SetSiteDatum(Length(-7.0));
  a.Swap(b);
  EXPECT_EQ(a.SiteDatum(), Length(-7.0));
  EXPECT_TRUE(a.Items().empty());
  EXPECT_EQ(b.SiteDatum(), Length(5.0));
  ASSERT_EQ(b.Items().size(), 1u);
  EXPECT_EQ(b.Items().front(), point);
}

TEST(EngineeringDocument, CopyKeepsTheDatum) {
  EngineeringDocument a;
  a.SetSiteDatum(Length(42.0));
  EngineeringDocument b(a);
  EXPECT_EQ(b.SiteDatum(), Length(42.0));
  b.SetSiteDatum(Length(1.0));
  EXPECT_EQ(a.SiteDatum(), Length(42.0));
}
