// What the report's data sources answer the engine, record by record.
#include "ReporterFixture.h"

#include <corvale/Stage.h>
#include <corvale/Validation.h>

#include <boreholes/Borehole.h>
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <soils/Clay.h>
#include <soils/Sand.h>
#include <vizerive/PadFooting.h>

namespace Morrowfell::Testing {
namespace {

class DataSourceTest : public ReporterTest {
 protected:
  void SetUp() override {
    ReporterTest::SetUp();
    sand = std::make_shared<Sand>("Sand A");
    sand->SetDryWeight(Quantity<1, -2, -2>(17500));  // 17.5 kN/m³
    clay = std::make_shared<Clay>("Clay B");
    borehole = std::make_shared<Borehole>("BH 1", "");
    third = std::make_shared<Sand>("Sand C");
  }

  bool Eof(const char* userName) {
    ReportDataSource* data = reporter->DataSource(userName);
    bool eof = false;
    data->on_check_eof(data, eof);
    return eof;
  }
  QVariant Value(const char* userName, const QString& field, QVariant start = {}) {
    ReportDataSource* data = reporter->DataSource(userName);
    data->on_get_value(field, start);
    return start;
  }
  void First(const char* userName = "Soil") { reporter->DataSource(userName)->First(); }
  void Next(const char* userName = "Soil") { reporter->DataSource(userName)->Next(); }

  std::shared_ptr<Sand> sand;
  std::shared_ptr<Clay> clay;
  std::shared_ptr<Borehole> borehole;
  std::shared_ptr<Sand> third;
};

TEST_F(DataSourceTest, ASoilSourceWalksTheSoilsOfTheProjectInListOrder) {
  Open({sand, borehole, clay, third});
  reporter->RefreshActionExecute(nullptr);

  First();
  EXPECT_EQ(reporter->RecordNo(), 1u);
  EXPECT_FALSE(Eof("Soil"));
  EXPECT_EQ(Value("Soil", "name").toString(), "Sand A");
  EXPECT_EQ(Value("Soil", "dry_weight").toString(), "17.5 kN/m³");
  Next();
  // The borehole between the soils is not a soil.
  EXPECT_EQ(Value("Soil", "name").toString(), "Clay B");
  Next();
  EXPECT_EQ(Value("Soil", "name").toString(), "Sand C");
  EXPECT_FALSE(Eof("Soil"));
  Next();
  EXPECT_EQ(reporter->RecordNo(), 4u);
  EXPECT_TRUE(Eof("Soil"));
  // Past the last item of its kind a field answers "-".
  EXPECT_EQ(Value("Soil", "name").toString(), "-");
  // A field the report never recorded answers the empty text.
  First();
  EXPECT_EQ(Value("Soil", "no_such_field").toString(), "");
}

TEST_F(DataSourceTest, ASourceFollowsTheProjectFromOnePassToTheNext) {
  const auto document = Open({sand, clay, borehole});
  reporter->RefreshActionExecute(nullptr);
  First();
  Next();
  Next();
  EXPECT_TRUE(Eof("Soil"));
  // An item added during a pass is seen at once.
  document->AddItem(third);
  EXPECT_FALSE(Eof("Soil"));

  // As many items as before, but the first soil gave way to a borehole: the next pass sees two soils.
  document->Items().erase(document->Items().begin());
  document->Items().push_back(std::make_shared<Borehole>("BH 2", ""));
  reporter->RefreshActionExecute(nullptr);
  First();
  EXPECT_EQ(Value("Soil", "name").toString(), "Clay B");
  Next();
  EXPECT_EQ(Value("Soil", "name").toString(), "Sand C");
  Next();
  EXPECT_TRUE(Eof("Soil"));
  EXPECT_EQ(Value("Soil", "name").toString(), "-");
}

TEST_F(DataSourceTest, OneRecordNumberIsSharedByEveryDataSource) {
  Open({sand, clay, borehole});
  reporter->RefreshActionExecute(nullptr);
  First("Borehole");
  Next("Soil");
  // The soil source moved the borehole source's record too: record 2 has no borehole.
  EXPECT_TRUE(Eof("Borehole"));
  EXPECT_EQ(Value("Soil", "name").toString(), "Clay B");
  // A first-record call on the header source resets them all.
  First("Header");
  EXPECT_EQ(reporter->RecordNo(), 1u);
  EXPECT_EQ(Value("Borehole", "name").toString(), "BH 1");
  Next("Document");
  EXPECT_EQ(reporter->RecordNo(), 2u);
}

TEST_F(DataSourceTest, ASwitchedOffCategoryEndsAtOnceButIsStillCounted) {
  const auto document = Open({sand, clay, third, borehole});
  document->FlipPrintFlag(2);
  reporter->RefreshActionExecute(nullptr);
  First();
  for (const char* name : {"Soil", "Borehole", "WaterTable"}) {
    EXPECT_FALSE(reporter->DataSource(name)->Enabled()) << name;
    EXPECT_TRUE(Eof(name)) << name;
  }
  EXPECT_EQ(Value("Document", "no_of_soils"), QVariant(quint32(3)));
  EXPECT_EQ(Value("Document", "no_of_boreholes"), QVariant(quint32(1)));
  // Switching it on again changes nothing before the next refresh.
  document->FlipPrintFlag(2);
  EXPECT_TRUE(Eof("Soil"));
  reporter->RefreshActionExecute(nullptr);
  First();
  EXPECT_FALSE(Eof("Soil"));
}

TEST_F(DataSourceTest, TheDocumentSourceAnswersOnlyItsOwnCountNames) {
  Open({sand, clay, borehole});
  reporter->RefreshActionExecute(nullptr);
  const std::pair<const char*, quint32> counts[] = {
      {"no_of_soils", 2}, {"no_of_boreholes", 1}, {"no_of_water_tables", 0}, {"no_of_calculations", 0}};
  for (const auto& [field, count] : counts) EXPECT_EQ(Value("Document", field), QVariant(count)) << field;
  // Names it does not know, or knows in another case, leave the value as the engine passed it.
  for (const char* field : {"no_of_vizerive", "No_of_soils", "no_of_bearing_factors", ""}) {
    EXPECT_EQ(Value("Document", field, QVariant("as passed")).toString(), "as passed") << field;
  }
}

TEST_F(DataSourceTest, ValidationsAreTheProjectsCalculations) {
  auto stage = std::make_shared<Corvale::Stage>("Stage 1", true, "");
  auto validation = std::make_shared<Corvale::Validation>("Check 1", stage, std::weak_ptr<DesignStandard>(), "");
  auto pad = std::make_shared<PadFooting>("Pad 1", "");
  Open({stage, pad, validation});
  reporter->RefreshActionExecute(nullptr);
  EXPECT_EQ(Value("Document", "no_of_calculations"), QVariant(quint32(1)));
  EXPECT_EQ(Value("Document", "no_of_scenarios"), QVariant(quint32(1)));
  First();
  EXPECT_FALSE(Eof("Calculation"));
  EXPECT_EQ(Value("Calculation", "name").toString(), "Check 1");
  // Footings are listed by the "Pile" source with the fields every item has.
  EXPECT_FALSE(Eof("Pile"));
  EXPECT_EQ(Value("Pile", "name").toString(), "Pad 1");
  EXPECT_EQ(Value("Pile", "type").toString(), QString::fromStdString(pad->Type()));
}

TEST_F(DataSourceTest, TheHeaderSourceAnswersTheTitleBlock) {
  auto client = std::make_shared<Party>("Harbour Board", "");
  client->SetRole(Party::client);
  auto engineer = std::make_shared<Party>("Civil Design Ltd", "");
  engineer->SetRole(Party::engineer);
  auto site = std::make_shared<ConstructionSite>("North Quay", "");
  site->SetProjectID("NQ-7");
  const auto document = Open({engineer, site, client});
  document->SetPath("/projects/quay wall.cvx");
  reporter->RefreshActionExecute(nullptr);

  EXPECT_EQ(Value("Header", "client").toString(), "Harbour Board");
  EXPECT_EQ(Value("Header", "engineer").toString(), "Civil Design Ltd");
  EXPECT_EQ(Value("Header", "site").toString(), "North Quay");
  EXPECT_EQ(Value("Header", "project_id").toString(), "NQ-7");
  EXPECT_EQ(Value("Header", "filename").toString(), "/projects/quay wall.cvx");
  // No amendment: no author, and the revision is one narrow character.
  EXPECT_EQ(Value("Header", "made_by").toString(), "");
  EXPECT_EQ(Value("Header", "revision"), QVariant(QByteArray("-")));
  EXPECT_EQ(Value("Header", "Client", QVariant("as passed")).toString(), "as passed");

  auto amendment = std::make_shared<Amendment>("Rev B", "");
  amendment->SetMadeBy("J. Smith");
  amendment->SetRevision('B');
  document->AddItem(amendment);
  EXPECT_EQ(Value("Header", "made_by").toString(), "J. Smith");
  EXPECT_EQ(Value("Header", "revision"), QVariant(QByteArray("B")));
}

TEST_F(DataSourceTest, WithoutAProjectItemSourcesEndAndTheOthersAnswerZero) {
  First();
  for (const char* name : {"Soil", "Pile", "Calculation", "ProjectInfo"}) EXPECT_TRUE(Eof(name)) << name;
  EXPECT_EQ(Value("Soil", "name", QVariant("as passed")).toString(), "as passed");
  EXPECT_EQ(Value("Document", "no_of_soils"), QVariant(0));
  EXPECT_EQ(Value("Header", "client"), QVariant(0));
}

}  // namespace
}  // namespace Morrowfell::Testing
