#include "ReportTestSupport.h"

#include <reports/OrdnanceDatumReport.h>
#include <reports/ProjectInfoReport.h>
#include <reports/Report.h>

#include <engineering/ReferencePoints.h>
#include <morrowfell/Units.h>
#include <project/ConstructionSite.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

namespace {

// Opens the formatting helpers of the record to the tests.
struct FormattingReport : Report {
  using Report::Count;
  using Report::Text;
};

struct DatumAndSiteReport : OrdnanceDatumReport, ProjectInfoReport {};

}  // namespace

TEST(Report, NothingRecordedAnswersEmptyText) {
  const Report report;
  EXPECT_EQ(report.GetDisplayText("Datum", "name"), "");
  EXPECT_EQ(report.GetDisplayText("", ""), "");
}

TEST(Report, NumbersHaveFourSignificantDigitsAndAPoint) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1 + 0.2, "0.3"}, {2400.0, "2400"}, {1.0 / 3.0, "0.3333"},   {30.14, "30.14"},
      {-0.0, "0"},        {-2.5, "-2.5"},   {123456.0, "1.235e+05"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormattingReport::Text(c.value), c.text) << c.value;
}

TEST(Report, QuantitiesInTheGivenUnitWithItsName) {
  EXPECT_EQ(FormattingReport::Text(Quantity<0, 1, 0>(1.5), SIUnits::m), "1.5 m");
  EXPECT_EQ(FormattingReport::Text(Quantity<0, 2, 0>(0.09), SIUnits::cm2), "900 cm²");
  EXPECT_EQ(FormattingReport::Text(Quantity<1, -1, -2>(33e9), SIUnits::GPa), "33 GPa");
  EXPECT_EQ(FormattingReport::Text(Quantity<1, -1, -2>(12500.0), SIUnits::kPa), "12.5 kPa");
  // A ratio carries no unit.
  EXPECT_EQ(FormattingReport::Text(Quantity<0, 0, 0>(0.67), FundamentalUnits::unity), "0.67");
  EXPECT_EQ(FormattingReport::Text(Angle(30.0)), "30°");
  EXPECT_EQ(FormattingReport::Text(Angle(-12.5)), "-12.5°");
  EXPECT_EQ(FormattingReport::Text(true), "Yes");
  EXPECT_EQ(FormattingReport::Text(false), "No");
  EXPECT_EQ(FormattingReport::Text(std::shared_ptr<const Item>()), "-");
  EXPECT_EQ(FormattingReport::Count(12345), "12345");
}

// An item without a family visit (footings, calculations) still shows its name, type and position.
TEST(Report, CatchAllRecordsTheCommonFieldsOfAnyItem) {
  Report report;
  OrdnanceDatum datum("Datum 1", "benchmark on the kerb");
  datum.SetX(Quantity<0, 1, 0>(1.5));
  datum.SetY(Quantity<0, 1, 0>(-2.0));
  datum.SetDepth(Quantity<0, 1, 0>(0.25));

  EXPECT_EQ(static_cast<const Item&>(datum).Accept(report), 1);
  ExpectFields(report, "Datum 1",
               {{"name", "Datum 1"},
                {"type", "Ordnance Datum"},
                {"kind", "Geometrical Object"},
                {"category", "Reference Point"},
                {"notes", "benchmark on the kerb"},
                {"class", "OrdnanceDatum"},
                {"x", "1.5 m"},
                {"y", "-2 m"},
                {"depth", "0.25 m"}});
  EXPECT_EQ(report.GetDisplayText("Datum 1", "unknown_field"), "");
  EXPECT_EQ(report.GetDisplayText("Datum 1", ""), "");
  EXPECT_EQ(report.GetDisplayText("Datum 2", "name"), "");
}

TEST(Report, AnItemWithoutPositionHasNoPositionFields) {
  Report report;
  ConstructionSite site("Quay", "");
  static_cast<const Item&>(site).Accept(report);
  EXPECT_EQ(report.GetDisplayText("Quay", "type"), "Construction Site");
  EXPECT_EQ(report.GetDisplayText("Quay", "x"), "");
  EXPECT_EQ(report.GetDisplayText("Quay", "depth"), "");
}

// The visit of a renamed item is recorded under its new name; a new visit replaces the old record.
TEST(Report, VisitingAgainReplacesTheRecordOfThatName) {
  OrdnanceDatumReport report;
  ObservationPoint point("P1", "first");
  point.SetDepth(Quantity<0, 1, 0>(2.0));
  static_cast<const Item&>(point).Accept(report);

  point.Rename("P2");
  point.SetNotes("");
  point.SetDepth(Quantity<0, 1, 0>(3.0));
  static_cast<const Item&>(point).Accept(report);
  ExpectFields(report, "P2", {{"name", "P2"}, {"notes", ""}, {"depth", "3 m"}, {"type", "Observation Point"}});
  EXPECT_EQ(report.GetDisplayText("P1", "depth"), "2 m");

  report.Clear();
  EXPECT_EQ(report.GetDisplayText("P2", "name"), "");
  EXPECT_EQ(report.GetDisplayText("P1", "name"), "");
}

// A report made of several family reports holds one record, so every family's fields are read through
// the same GetDisplayText.
TEST(Report, FamiliesOfOneReportShareOneRecord) {
  DatumAndSiteReport report;
  OrdnanceDatum datum("Datum", "");
  ConstructionSite site("Harbour", "");
  site.SetProjectID("H-12");

  Report& record = report;
  EXPECT_EQ(static_cast<const Item&>(datum).Accept(report), 1);
  EXPECT_EQ(static_cast<const Item&>(site).Accept(report), 1);
  EXPECT_EQ(record.GetDisplayText("Datum", "class"), "OrdnanceDatum");
  EXPECT_EQ(record.GetDisplayText("Harbour", "project_id"), "H-12");
  EXPECT_EQ(static_cast<OrdnanceDatumReport&>(report).GetDisplayText("Harbour", "project_id"), "H-12");
}
