// Selecting a calculation the program creates shows its rows, never an internal error.

#include "InspectorFixture.h"

#include <corvale/Stage.h>
#include <corvale/Validation.h>
#include <standards/EN1997.h>

namespace Morrowfell::Testing {
namespace {

using Strings = std::vector<std::string>;

// Checks that a validation's stage and standard are chosen by name while the object itself holds
// references to the added items. The test selects the validation, reads its two rows, writes names
// into them and compares the validation's own getters after each write. Messages gather over the
// steps, so the accepted writes have to stay silent for the later count of one to hold.
class CalculationInspectorTest : public InspectorFixture {};

TEST_F(CalculationInspectorTest, ValidationShowsItsStageAndStandardChosenByName) {
  auto stage = Add(std::make_shared<Corvale::Stage>("Stage 1", true, ""));
  auto later = Add(std::make_shared<Corvale::Stage>("Stage 2", true, ""));
  auto standard =
      Add(std::make_shared<EN1997>("EN 1997-1", DesignStandard::StructureType(1), EN1997::LimitState(3), 1u, 2u, ""));
  auto validation = Add(std::make_shared<Corvale::Validation>("Validation 1", stage, standard, ""));
  Select(validation);
  EXPECT_TRUE(messages.empty());
  const Strings general = Captions("General");
  ASSERT_GE(general.size(), 2u);
  EXPECT_EQ(Strings(general.end() - 3, general.end()), (Strings{"Notes", "Stage", "Design standard"}));
  GridRow* stage_row = Row("General", "Stage");
  GridRow* standard_row = Row("General", "Design standard");
  EXPECT_EQ(Shown(stage_row), "Stage 1");
  EXPECT_EQ(Shown(standard_row), "EN 1997-1");
  EXPECT_EQ(Options(stage_row), (QStringList{"", "Stage 1", "Stage 2"}));
  EXPECT_EQ(Options(standard_row), (QStringList{"", "EN 1997-1"}));

  Write(stage_row, "Stage 2");
  EXPECT_EQ(validation->GetStage().lock(), later);
  // The name exists, but it belongs to a standard: the stage row refuses it with an error and
  // Stage 2 stays.
  Write(stage_row, "EN 1997-1");
  EXPECT_EQ(validation->GetStage().lock(), later);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  // The empty option clears the reference, so lock() then gives null.
  Write(standard_row, "");
  EXPECT_FALSE(validation->GetStandard().lock());
  EXPECT_EQ(Shown(standard_row), "");
}

}  // namespace
}  // namespace Morrowfell::Testing
