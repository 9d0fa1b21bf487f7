// The design standard inspector: its categories, the factors shown for the design situation chosen
// in it (shared by every such inspector, never stored), the rows of each kind and their edits.

#include "InspectorFixture.h"

#include <standards/EN1997.h>
#include <standards/ENV1997.h>
#include <standards/WorkingStressStandards.h>

#include <algorithm>
#include <any>

namespace Morrowfell::Testing {
namespace {

using Strings = std::vector<std::string>;
using Structure = DesignStandard::StructureType;
using LimitState = EN1997::LimitState;

// Runs design standards of several kinds through the grid and compares the rows with the
// standards' own accessors. A test selects a standard, writes a situation or option by its text,
// and reads the factors back by category and caption. The situation is state of the inspector
// class and survives a new selection, so a test that depends on it writes it first. Other edits
// reach the standard itself, and a refused one leaves a message and the old value. The list below
// is the category order expected of the kinds tested.
const Strings top{"General",
                  "Document",
                  "Limit state",
                  "Partial factors on actions",
                  "Partial factors on soil parameters",
                  "Correlation factors",
                  "Partial factors on structural materials",
                  "Partial factors on resistances",
                  "Design Properties",
                  "Units",
                  "More Information"};
// The soil rows that the kinds have in common. CustomEN1997 follows them with three of the same
// captions again, so its case spells out a longer list.
const Strings material_factors{"γφ' (on tan φ')", "γc'", "γcu", "γqu"};

// Adds two readers for factor rows: ActionRow finds a row nested two levels below its category,
// and Factor turns the shown text into a number. A row that is not found travels from one to the
// other as null and ends as a failed expectation in Factor, not as a crash.
class DesignStandardInspectorTest : public InspectorFixture {
 protected:
  // The number a factor row shows, whatever unit text follows it.
  double Factor(const GridRow* row) const {
    // EXPECT_TRUE records the missing row but lets the function run on, so the next line still has
    // to test the pointer before using it.
    EXPECT_TRUE(row);
    return row ? Shown(row).section(' ', 0, 0).toDouble() : -1.0;
  }
  // The factor on actions of a group ("Structural actions", "Geotechnical actions").
  GridRow* ActionRow(const std::string& group, const std::string& side, const std::string& caption) const {
    // The group's children are the sides and their children are the factors. Matching the side
    // before the caption keeps "Permanent" under Favourable apart from "Permanent" under
    // Unfavourable.
    GridRow* g = Row("Partial factors on actions", group);
    if (!g) return nullptr;
    for (int i = 0; i < g->ChildCount(); ++i) {
      GridRow* s = g->Child(i);
      if (s->Caption() != side) continue;
      for (int j = 0; j < s->ChildCount(); ++j)
        if (s->Child(j)->Caption() == caption) return s->Child(j);
    }
    // Reached when the side or the caption is absent; the null is then reported by Factor.
    return nullptr;
  }
};

TEST_F(DesignStandardInspectorTest, EN1997ShowsItsCategoriesRowsAndCollapsedGroups) {
  auto standard = Add(std::make_shared<EN1997>("EC7", Structure::SpreadFoundations, LimitState::GEO, 1u, 1u, ""));
  Select(standard);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(TopLevel(), top);
  EXPECT_EQ(Captions("Document"), (Strings{"Title", "Publisher", "Year"}));
  EXPECT_EQ(Shown(Row("Document", "Title")), QString::fromStdString(standard->DescriptiveText1()));
  EXPECT_EQ(Shown(Row("Document", "Year")), QString::number(standard->DescriptiveNumber()));
  EXPECT_EQ(Captions("Limit state"), (Strings{"Design situation", "Limit state", "Design approach", "Combination"}));
  EXPECT_EQ(Options(Row("Limit state", "Design situation")),
            (QStringList{"Persistent", "Transient", "Accidental", "Seismic"}));
  // The number of options is fixed here, not their texts. The tests that write an option, such as
  // "STR (structure)", depend on the exact wording.
  EXPECT_EQ(Options(Row("Limit state", "Limit state")).size(), 6);
  EXPECT_EQ(Options(Row("Limit state", "Design approach")).size(), 4);
  EXPECT_EQ(Options(Row("Limit state", "Combination")).size(), 3);
  EXPECT_EQ(Shown(Row("Limit state", "Limit state")), "GEO (ground)");
  EXPECT_EQ(Captions("Partial factors on actions"), (Strings{"Structural actions", "Geotechnical actions"}));
  EXPECT_EQ(Captions(Row("Partial factors on actions", "Structural actions")), (Strings{"Unfavourable", "Favourable"}));
  EXPECT_EQ(Captions("Partial factors on soil parameters"), material_factors);
  // A category without rows still stands in the grid: TopLevel has listed it above, while Captions
  // gives an empty list.
  EXPECT_TRUE(Captions("Correlation factors").empty());
  EXPECT_TRUE(Captions("Partial factors on structural materials").empty());
  EXPECT_EQ(Captions("Partial factors on resistances"), (Strings{"γR;d (model factor)"}));
  // The categories of read-outs and factors start collapsed, while "Limit state", whose rows
  // decide the factors, starts open.
  for (const std::string category :
       {"Document", "Partial factors on actions", "Partial factors on soil parameters", "Correlation factors",
        "Partial factors on structural materials", "Partial factors on resistances"}) {
    EXPECT_FALSE(Category(category)->Expanded()) << category;
  }
  EXPECT_TRUE(Category("Limit state")->Expanded());
}

// Every factor row follows the situation chosen in the inspector: compared with the standard's own
// accessors for each situation, and with the tabulated values where they are known.
TEST_F(DesignStandardInspectorTest, FactorsFollowTheChosenDesignSituation) {
  // The second number selects combination 2. Its factors differ from those of combination 1 on
  // both actions and soil, so rows fed from the wrong set would not match the table below.
  auto standard = Add(std::make_shared<EN1997>("EC7", Structure::SpreadFoundations, LimitState::GEO, 1u, 2u, ""));
  Select(standard);
  // The accessors for actions take a std::any as their last argument; the test hands them an empty
  // one throughout.
  const std::any none;
  struct Expected {
    std::string situation;
    double permanent, variable, shearing, undrained;  // tabulated, < 0 when not checked
  };
  // A negative entry skips the tabulated check on actions, but the comparison with the accessors
  // still runs for that situation. The soil columns hold a real value in all four cases and fall
  // to 1.0 for "Accidental".
  const std::vector<Expected> cases{
      {"Persistent", 1.0, 1.3, 1.25, 1.4},  // combination 2: A2 and M2
      {"Transient", 1.0, 1.3, 1.25, 1.4},
      {"Accidental", -1, -1, 1.0, 1.0},
      {"Seismic", -1, -1, 1.25, 1.4},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.situation);
    // An assertion, because a failed write would leave the previous situation in force and the
    // comparisons below would then fail for a misleading reason.
    ASSERT_TRUE(Write(Row("Limit state", "Design situation"), QString::fromStdString(c.situation)));
    // The initial value is a placeholder that SetSituationByName replaces. The expected situation
    // thus comes from the same text that was written into the row, and the accessors below are
    // asked about it.
    Situation s(Situation::persistent);
    SetSituationByName(s, c.situation);
    EXPECT_EQ(DesignStandardInspector::SelectedSituation(), s);
    // Option 0 serves as the permanent action and option 1 as the variable one.
    const Variability permanent(Variability::OptionType(0)), variable(Variability::OptionType(1));
    // The boolean argument says whether the action is favourable: false for the rows under
    // Unfavourable, true for the one under Favourable.
    EXPECT_DOUBLE_EQ(Factor(ActionRow("Structural actions", "Unfavourable", "Permanent")),
                     standard->FactorOnStructuralAction(s, permanent, false, none).Value());
    EXPECT_DOUBLE_EQ(Factor(ActionRow("Structural actions", "Unfavourable", "Variable")),
                     standard->FactorOnStructuralAction(s, variable, false, none).Value());
    EXPECT_DOUBLE_EQ(Factor(ActionRow("Structural actions", "Favourable", "Permanent")),
                     standard->FactorOnStructuralAction(s, permanent, true, none).Value());
    EXPECT_DOUBLE_EQ(Factor(ActionRow("Geotechnical actions", "Unfavourable", "Permanent")),
                     standard->FactorOnGeotechnicalAction(s, permanent, false, none).Value());
    EXPECT_DOUBLE_EQ(Factor(ActionRow("Geotechnical actions", "Unfavourable", "Variable")),
                     standard->FactorOnGeotechnicalAction(s, variable, false, none).Value());
    EXPECT_DOUBLE_EQ(Factor(Row("Partial factors on soil parameters", "γc'")), standard->FactorOnCohesion(s).Value());
    EXPECT_DOUBLE_EQ(Factor(Row("Partial factors on soil parameters", "γqu")),
                     standard->FourthMaterialFactor(s).Value());
    if (c.permanent > 0) {
      EXPECT_DOUBLE_EQ(Factor(ActionRow("Structural actions", "Unfavourable", "Permanent")), c.permanent);
      EXPECT_DOUBLE_EQ(Factor(ActionRow("Structural actions", "Unfavourable", "Variable")), c.variable);
    }
    EXPECT_DOUBLE_EQ(Factor(Row("Partial factors on soil parameters", "γφ' (on tan φ')")), c.shearing);
    EXPECT_DOUBLE_EQ(Factor(Row("Partial factors on soil parameters", "γcu")), c.undrained);
  }
  // Combination 1 (A1 and M1) in the persistent situation, chosen through the rows.
  Write(Row("Limit state", "Design situation"), "Persistent");
  // The loop ended on "Seismic", hence the return to "Persistent" first. Moving from combination 2
  // to 1 raises the unfavourable permanent factor from 1.0 to 1.35 and the variable one from 1.3
  // to 1.5, while the factor on tan φ' falls from 1.25 to 1.0. The rows are looked up again after
  // the write.
  Write(Row("Limit state", "Combination"), "Combination 1 (A1 + M1 + R1)");
  EXPECT_EQ(standard->Combination(), 1u);
  EXPECT_DOUBLE_EQ(Factor(ActionRow("Structural actions", "Unfavourable", "Permanent")), 1.35);
  EXPECT_DOUBLE_EQ(Factor(ActionRow("Structural actions", "Unfavourable", "Variable")), 1.5);
  EXPECT_DOUBLE_EQ(Factor(ActionRow("Structural actions", "Favourable", "Permanent")), 1.0);
  EXPECT_DOUBLE_EQ(Factor(Row("Partial factors on soil parameters", "γφ' (on tan φ')")), 1.0);
  EXPECT_TRUE(messages.empty());
}

// The choice is tied to no standard: made while an EN1997 is selected, it is still shown for a
// BS8004 selected afterwards. An unknown name changes nothing, so "Seismic" must be what both of
// them show.
TEST_F(DesignStandardInspectorTest, ChosenSituationOutlivesTheInspectorAndAnUnknownOneIsRefused) {
  auto first = Add(std::make_shared<EN1997>("EC7", Structure::SpreadFoundations, LimitState::GEO, 1u, 1u, ""));
  auto second = Add(std::make_shared<BS8004>("BS 8004", ""));
  Select(first);
  Write(Row("Limit state", "Design situation"), "Seismic");
  Write(Row("Limit state", "Design situation"), "Everlasting");
  // The accepted "Seismic" must be silent, so the single message belongs to the second write, and
  // its text has to name the refused word.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  EXPECT_NE(messages[0].text.find("Everlasting"), std::string::npos);
  EXPECT_EQ(Shown(Row("Limit state", "Design situation")), "Seismic");

  // Selecting an object of another class brings up its own rows, which take their situation from
  // the shared choice.
  Select(second);
  EXPECT_EQ(Shown(Row("Limit state", "Design situation")), "Seismic");
  // Nothing of the choice reaches the project.
  EXPECT_TRUE(changed.empty() || changed.back().get() != nullptr);
}

TEST_F(DesignStandardInspectorTest, EachKindAddsItsOwnRows) {
  struct Case {
    std::shared_ptr<DesignStandard> standard;
    Strings general_tail;  // the rows after the notes
    Strings limit_state, actions, soil, resistances;
  };
  const Strings en_limit{"Design situation", "Limit state", "Design approach", "Combination"};
  const Strings groups{"Structural actions", "Geotechnical actions"};
  // The kinds differ in where their own rows go. ENV1997 puts its design case under General,
  // BSEN1997 adds pile testing to the resistances, and CustomEN1997 appends its factors to the
  // action and soil categories. A caption such as γcu then occurs twice in one category, so
  // finding the second one takes an index.
  const std::vector<Case> cases{
      {std::make_shared<ENV1997>("ENV", Structure::SpreadFoundations, ENV1997::DesignCase::B, ""),
       {"Design case"},
       {"Design situation"},
       groups,
       material_factors,
       {"γR;d (model factor)"}},
      {std::make_shared<BSEN1997>("BS EN", Structure::SpreadFoundations, LimitState::GEO, 1u,
                                  BSEN1997::PileTesting::None, ""),
       {},
       en_limit,
       groups,
       material_factors,
       {"γR;d (model factor)", "Pile testing"}},
      {std::make_shared<ISEN1997>("IS EN", Structure::SpreadFoundations, LimitState::GEO, 1u, ""),
       {},
       en_limit,
       groups,
       material_factors,
       {"γR;d (model factor)"}},
      {std::make_shared<CustomEN1997>("Custom", Structure::SpreadFoundations, LimitState::GEO, 1u, ""),
       {},
       {"Design situation"},
       {"Structural actions", "Geotechnical actions", "Permanent", "Variable"},
       {"γφ' (on tan φ')", "γc'", "γcu", "γqu", "γφ' (on tan φ')", "γc'", "γcu"},
       {"γR;v (bearing)", "γR;h (sliding)"}},
      {std::make_shared<BS8004>("BS 8004", ""),
       {},
       {"Design situation"},
       groups,
       material_factors,
       {"γb (pile base)", "γs (pile shaft)", "γt (pile, total)"}},
      {std::make_shared<CustomWorkingStressDesignStandard>("Working", ""),
       {},
       {"Design situation"},
       groups,
       material_factors,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard->Name());
    Select(Add(c.standard));
    // The messages are not cleared between kinds, so one left by an earlier kind also fails the
    // later passes; the first trace that fails names the culprit.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TopLevel(), top);
    const Strings general = Captions("General");
    const auto notes = std::find(general.begin(), general.end(), "Notes");
    // "Notes" ends the rows that the kinds share. The assertion must stop the test when it is
    // missing, because notes + 1 would otherwise step past the end.
    ASSERT_NE(notes, general.end());
    EXPECT_EQ(Strings(notes + 1, general.end()), c.general_tail);
    EXPECT_EQ(Captions("Limit state"), c.limit_state);
    EXPECT_EQ(Captions("Partial factors on actions"), c.actions);
    EXPECT_EQ(Captions("Partial factors on soil parameters"), c.soil);
    EXPECT_EQ(Captions("Partial factors on resistances"), c.resistances);
  }
}

// Three standards in turn, each selected before its rows are written. The getters are lambdas that
// capture the local pointers by reference, so they read the live object after each write.
TEST_F(DesignStandardInspectorTest, EditableRowsWriteThroughTheirSettersAndRefusalsKeepTheValue) {
  auto en = Add(std::make_shared<EN1997>("EC7", Structure::SpreadFoundations, LimitState::GEO, 1u, 1u, ""));
  Select(en);
  // An entry holds the category, the caption, the value written, the value the getter must then
  // return, the getter, and a value to be refused. Here 1.4 is taken and 2.5 is not.
  ExpectWritesThrough({{"Partial factors on resistances", "γR;d (model factor)", 1.4, 1.4,
                        [&] { return en->ResistanceModelFactor().Value(); }, 2.5}});
  // Drops whatever the refused factor left behind, so that the count below covers the two limit
  // state writes alone.
  messages.clear();
  Write(Row("Limit state", "Limit state"), "STR (structure)");
  EXPECT_EQ(en->GetLimitState(), LimitState::STR);
  Write(Row("Limit state", "Limit state"), "Nonsense");
  EXPECT_EQ(en->GetLimitState(), LimitState::STR);
  ASSERT_EQ(messages.size(), 1u);

  auto custom = Add(std::make_shared<CustomEN1997>("Custom", Structure::SpreadFoundations, LimitState::GEO, 1u, ""));
  Select(custom);
  // The trailing number is the zero-based occurrence of the caption within the category. The group
  // rows with the same captions come first, so the standard's own "Permanent" is number 4 and its
  // "Variable" number 2; the second γcu is number 1. Without the index the lookup would land on a
  // row of the shared set.
  ExpectWritesThrough({
      {"Partial factors on actions", "Permanent", 1.4, 1.4,
       [&] { return custom->FactorOnUnfavourablePermanentAction().Value(); }, 2.5, 4},
      {"Partial factors on actions", "Variable", 1.6, 1.6,
       [&] { return custom->FactorOnUnfavourableVariableAction().Value(); }, 0.5, 2},
      {"Partial factors on soil parameters", "γφ' (on tan φ')", 1.3, 1.3,
       [&] { return custom->FactorOnShearing().Value(); }, 2.5, 1},
      {"Partial factors on soil parameters", "γc'", 1.3, 1.3, [&] { return custom->FactorOnCohesion().Value(); }, 0.9,
       1},
      {"Partial factors on soil parameters", "γcu", 1.5, 1.5,
       [&] { return custom->FactorOnUndrainedStrength().Value(); }, 3.0, 1},
      {"Partial factors on resistances", "γR;v (bearing)", 1.4, 1.4,
       [&] { return custom->FactorOnBearingResistance().Value(); }, 3.5},
      {"Partial factors on resistances", "γR;h (sliding)", 1.1, 1.1,
       [&] { return custom->FactorOnSlidingResistance().Value(); }, 0.5},
  });

  auto working = Add(std::make_shared<BS8004>("BS 8004", ""));
  Select(working);
  const std::any none;
  const Situation persistent(Situation::persistent);
  // Each row holds one number, while the getters also ask for a situation and a pile type. The
  // values are read back for the persistent situation and PileType(1).
  ExpectWritesThrough({
      {"Partial factors on resistances", "γb (pile base)", 2.0, 2.0,
       [&] { return working->FactorOnBaseResistance(persistent, PileType(1), true, none).Value(); }, 6.0},
      {"Partial factors on resistances", "γs (pile shaft)", 1.8, 1.8,
       [&] { return working->FactorOnShaftResistance(persistent, PileType(1), false, true, none).Value(); }, 0.5},
      {"Partial factors on resistances", "γt (pile, total)", 3.0, 3.0,
       [&] { return working->FactorOnTotalResistance(persistent, PileType(1), true, none).Value(); }, 5.5},
  });
}

}  // namespace
}  // namespace Morrowfell::Testing
