// A new user's first project, driven through the main window's commands, wizards and panes.

#include "ProductFixture.h"

#include <dialogs/ActionWizardForm.h>
#include <dialogs/BoreholeWizardForm.h>
#include <dialogs/CalculationWizard.h>
#include <dialogs/ProjectWizard.h>

#include <inspector/PropertyGridModel.h>
#include <inspector/TMfVerticalGrid.h>
#include <panes/TMfBrowser.h>
#include <panes/TMfMessageBoard.h>
#include <panes/TMfProjectManager.h>
#include <panes/TMfStockyard.h>

#include <corvale/Validation.h>
#include <vizerive/PadFooting.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace shell_test {

namespace {

// Fixture for one long session on the whole product: it starts with a blank project open and lets
// scripts take the place of the person at the wizards. The helpers look things up by visible name,
// as a user would, and fail with that name when it is not found.
class FirstProjectTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    product->show_splash_screen = false;
    product->write_program_log = false;
    // As the program starts by default: with a blank project open.
    product->create_document_on_startup = true;
    // Start-up reads the options file, so the wish goes there too (the fixture stored a quiet start).
    product->SaveUserOptions();
    product->RegisterInspectors();
    // Answers no to whatever the project wizard asks, so no question box waits for a person.
    ProjectWizard::SetQuestion([](const std::string&, const std::string&) { return false; });
  }
  void TearDown() override {
    // The runners and the question are static and outlive the test, and one runner captures the
    // test by reference. Empty functions take them out before the base fixture is torn down.
    ProjectWizard::SetRunner({});
    ProjectWizard::SetQuestion({});
    TMfBoreholeWizard::SetRunner({});
    TMfActionWizard::SetRunner({});
    CalculationWizard::SetRunner({});
    ProductTest::TearDown();
  }

  void StartWindow() { StartProduct().FormCreate(); }

  void Trigger(CommandId name) {
    // Enabled states are worked out here, so the check below sees the current project and
    // selection. A failed assertion leaves only this helper, not the test, so callers check the
    // result of the command themselves.
    window->Updater().UpdateActions();
    ASSERT_TRUE(window->Action(name)->isEnabled()) << name;
    window->Action(name)->trigger();
  }

  static void Tick(QListWidget* box, const std::string& name) {
    const auto found = box->findItems(QString::fromStdString(name), Qt::MatchExactly);
    // Exactly one match is required, so a missing or repeated caption fails here instead of
    // ticking the wrong entry.
    ASSERT_EQ(found.size(), 1) << name;
    found.front()->setCheckState(Qt::Checked);
  }

  // Selects the item's node in the project tree, as a click would.
  void Pick(const std::string& name) {
    auto* tree = window->ProjectManager();
    for (QTreeWidgetItemIterator it(tree->TreeControl()); *it; ++it) {
      tree->TreeControl()->setCurrentItem(*it);
      // Nodes that stand for no item give a null selection and are passed over. The matching node
      // stays current, which is what the commands and the property grid act on afterwards.
      if (tree->SelectedItem() && tree->SelectedItem()->Name() == name) return;
    }
    FAIL() << "no node for " << name;
  }

  // The property grid's row under the category with that caption, at any depth.
  GridRow* Row(const std::string& category, const std::string& caption) {
    // Searches depth first and returns the first match, or null when there is none. An empty
    // category searches under all of them; the category rows themselves are never returned.
    GridRow* root = window->PropertyInspector()->Model()->Root();
    // A std::function, because the lambda has to call itself for nested rows.
    std::function<GridRow*(GridRow*)> visit = [&](GridRow* parent) -> GridRow* {
      for (int i = 0; i < parent->ChildCount(); ++i) {
        GridRow* row = parent->Child(i);
        if (row->Caption() == caption) return row;
        if (GridRow* found = visit(row)) return found;
      }
      return nullptr;
    };
    for (int i = 0; i < root->ChildCount(); ++i) {
      if (root->Child(i)->Caption() == category || category.empty()) {
        if (GridRow* found = visit(root->Child(i))) return found;
      }
    }
    return nullptr;
  }
  void Write(const std::string& category, const std::string& caption, const QVariant& value, int role) {
    GridRow* row = Row(category, caption);
    ASSERT_TRUE(row) << category << " / " << caption;
    auto& model = *window->PropertyInspector()->Model();
    // Column 1 holds the value. The role decides the kind of edit: EditRole writes a value as
    // typed, CheckStateRole ticks the row.
    EXPECT_TRUE(model.setData(model.IndexOf(row, 1), value, role)) << caption;
  }

  // Needs an open project, since the document is used without a null check.
  std::shared_ptr<Item> Find(const std::string& name) const { return product->GetDocument()->FindItem(name); }
};

}  // namespace

// The blocks run in order and build on each other: the wizards create the stage, standard,
// borehole, footing and force that the validation needs, and the last block reopens what the
// others made. The traces name the step in which a failure happened.
TEST_F(FirstProjectTest, FromTheWizardsToARunValidationSavedAndOpenedAgain) {
  StartWindow();
  // Outlives its block, because the inspector, the report and the reopened project are all checked
  // against this name.
  std::string footing;
  {
    SCOPED_TRACE("close the blank project the program starts with");
    ASSERT_TRUE(product->GetDocument());
    window->Updater().UpdateActions();
    // The project wizard is offered only while no project is open, so the blank one has to be
    // closed first.
    EXPECT_FALSE(window->Action(CommandId::ProjectWizardAction)->isEnabled());
    Trigger(CommandId::AppCloseAction);
    ASSERT_FALSE(product->GetDocument());
  }
  {
    SCOPED_TRACE("project wizard");
    // The runner takes the place of showing the form: it fills the pages, clicks through and
    // returns the form's result. Folder and name come first, then the standards, then the number
    // of stages.
    ProjectWizard::SetRunner([&](TMfProjectWizard& form) {
      form.ProjectPathBox()->setText(QString::fromStdString(folder.string()));
      form.ProjectNameBox()->setText("First");
      form.NextButton()->click();
      Tick(form.StandardsBox(), "EN 1997-1");
      form.NextButton()->click();
      form.NumStagesBox()->setValue(1);
      form.NextButton()->click();
      form.FinishButton()->click();
      return form.result();
    });
    Trigger(CommandId::ProjectWizardAction);
    ASSERT_TRUE(product->GetDocument());
    ASSERT_TRUE(Find("Construction Stage 1"));
    ASSERT_TRUE(Find("EN 1997-1 1"));
  }
  {
    SCOPED_TRACE("borehole wizard");
    TMfBoreholeWizard::SetRunner([](TMfBoreholeWizard& form) {
      // Two layers; the pages in between keep their defaults until the scenario page, where the
      // first scenario is ticked.
      form.NoOfLayersEdit->setValue(2);
      form.NextActionExecute();
      form.NextActionExecute();
      form.NextActionExecute();
      form.NextActionExecute();
      form.ScenariosBox->item(0)->setCheckState(Qt::Checked);
      form.NextActionExecute();
      form.FinishButton->click();
      return form.result();
    });
    Trigger(CommandId::BoreholeWizardAction);
    ASSERT_TRUE(Find("Borehole 1"));
  }
  {
    SCOPED_TRACE("pad footing from the stockyard");
    QListWidgetItem* link = nullptr;
    for (auto* group : window->Stockyard()->findChildren<QListWidget*>()) {
      // Stops at the first entry with that caption; once link is set, the remaining groups are
      // skipped by the same condition.
      for (int i = 0; i < group->count() && !link; ++i) {
        if (group->item(i)->text() == "Pad Footing") link = group->item(i);
      }
    }
    ASSERT_TRUE(link) << "no Pad Footing in the stockyard";
    const auto before = product->GetDocument()->Items().size();
    window->Stockyard()->NavBarLinkClick(link, Qt::ControlModifier);
    // One click adds exactly one item, and it goes to the end, which is why back() finds the
    // footing.
    ASSERT_EQ(product->GetDocument()->Items().size(), before + 1);
    const auto pad = std::dynamic_pointer_cast<PadFooting>(product->GetDocument()->Items().back());
    ASSERT_TRUE(pad);
    footing = pad->Name();
    EXPECT_EQ(footing, "Pad Footing 1");
    Pick(footing);
    // The empty category finds Breadth wherever the grid puts it. The text "2.5" goes in as typed
    // and is read back from the footing as a number.
    Write("", "Breadth", "2.5", Qt::EditRole);
    EXPECT_NEAR(pad->Breadth().Value(), 2.5, 1e-9);
  }
  {
    SCOPED_TRACE("action wizard");
    TMfActionWizard::SetRunner([](TMfActionWizard& form) {
      form.NumForcesBox->setValue(1);
      while (form.ActivePage() != TMfActionWizard::FinishPage) form.NextActionExecute();
      form.FinishButton->click();
      return form.result();
    });
    Trigger(CommandId::ActionWizardAction);
    ASSERT_TRUE(Find("Force 1"));
  }
  {
    SCOPED_TRACE("scenario inspector");
    Pick("Construction Stage 1");
    // Ticking the rows under the stage puts the borehole, the footing and the force into it; the
    // validation run below relies on these three.
    Write("Geotechnical Constituents", "Borehole 1", Qt::Checked, Qt::CheckStateRole);
    Write("Structural Elements", footing, Qt::Checked, Qt::CheckStateRole);
    Write("Actions", "Force 1", Qt::Checked, Qt::CheckStateRole);
  }
  {
    SCOPED_TRACE("calculation wizard");
    CalculationWizard::SetRunner([](TMfCalculationWizard& form) {
      Tick(form.CalculationsBox(), "Validation");
      for (auto* button : form.StandardButtons()) {
        if (button->text() == "EN 1997-1 1") button->setChecked(true);
      }
      form.AllScenariosButton()->click();
      // Also stops at a page whose Next button is disabled, so a page that refuses its input ends
      // the loop instead of repeating forever. The lookup of "Validation 1" then fails.
      while (form.ActivePage() != TMfCalculationWizard::FinishPage && form.NextButton()->isEnabled()) {
        form.NextButton()->click();
      }
      form.FinishButton()->click();
      return form.result();
    });
    Trigger(CommandId::CalculationWizardAction);
    const auto validation = std::dynamic_pointer_cast<Corvale::Validation>(Find("Validation 1"));
    ASSERT_TRUE(validation);
    EXPECT_EQ(validation->StageName(), "Construction Stage 1");
    EXPECT_EQ(validation->StandardName(), "EN 1997-1 1");
  }
  {
    SCOPED_TRACE("run");
    // Drops the messages from the earlier steps, so the count of critical ones concerns this run
    // alone.
    messages.clear();
    Pick("Validation 1");
    Trigger(CommandId::RunCalculationAction);
    std::string all;
    for (const auto& m : messages) all += m.text + "\n";
    EXPECT_EQ(CountSeverity(Message::critical), 0) << all;
    const auto validation = std::dynamic_pointer_cast<Corvale::Validation>(Find("Validation 1"));
    EXPECT_EQ(validation->State(), Command::done);
    // The board's tree shows the run as one entry holding the validation's sections and findings.
    QTreeWidget* board = window->MessageBoard()->Tree();
    QTreeWidgetItem* run = nullptr;
    for (int i = 0; i < board->topLevelItemCount(); ++i) {
      if (board->topLevelItem(i)->text(TMfMessageBoard::TextColumn) ==
          "Validating construction stage 'Construction Stage 1'") {
        run = board->topLevelItem(i);
      }
    }
    ASSERT_TRUE(run) << all;
    // Writes a node and its children as text, indented two spaces per level. The lambda below
    // writes the validation's log in the same form, so one string comparison checks wording, order
    // and nesting together.
    std::function<std::string(const QTreeWidgetItem&, int)> shown = [&](const QTreeWidgetItem& node, int depth) {
      std::string text = std::string(depth * 2, ' ') + node.text(TMfMessageBoard::TextColumn).toStdString() + "\n";
      for (int i = 0; i < node.childCount(); ++i) text += shown(*node.child(i), depth + 1);
      return text;
    };
    std::function<std::string(const Message&, int)> logged = [&](const Message& message, int depth) {
      std::string text = std::string(depth * 2, ' ') + message.Text() + "\n";
      // Only composite messages have children; for the others the cast gives null and the text is
      // a single line.
      if (const auto* section = dynamic_cast<const CompositeMessage*>(&message)) {
        for (const auto& child : section->children) text += logged(*child, depth + 1);
      }
      return text;
    };
    EXPECT_EQ(shown(*run, 0), logged(*validation->RootLog(), 0));
    // The stage holds a borehole, a footing and a force but no water table.
    EXPECT_NE(shown(*run, 0).find("  Validating water tables\n    Potential safety risk: no water table is present\n"),
              std::string::npos)
        << shown(*run, 0);
    EXPECT_EQ(shown(*run, 0).find("is missing"), std::string::npos) << shown(*run, 0);
  }
  {
    SCOPED_TRACE("summary report");
    // The browser's menu: Summary, Structural Elements.
    QMenu* summary = nullptr;
    for (auto* action : window->Browser()->PopupMenu()->actions()) {
      // The ampersand marks the keyboard shortcut and is part of the action's text, so it has to
      // be in the comparison.
      if (action->text() == "&Summary") summary = action->menu();
    }
    ASSERT_TRUE(summary) << "no Summary menu";
    QAction* report = nullptr;
    for (auto* action : summary->actions()) {
      if (action->text() == "&Structural Elements") report = action;
    }
    ASSERT_TRUE(report) << "no Structural Elements report";
    // Lets pending events run before the report's enabled state is read.
    QCoreApplication::processEvents();
    ASSERT_TRUE(report->isEnabled());
    report->trigger();
    const auto page = window->Browser()->CurrentReport();
    ASSERT_EQ(page.filename(), "Structural Elements.html");
    std::ifstream in(page);
    std::stringstream text;
    text << in.rdbuf();
    // Reads the page from disk and looks for the footing's name, so an empty report or one about
    // other items would fail.
    EXPECT_NE(text.str().find(footing), std::string::npos) << page;
  }
  const auto saved = folder / "First.cvx";
  {
    SCOPED_TRACE("save, close and open again");
    // The same path is queued twice, once for the Save As box here and again for the Open box
    // after the project is closed.
    choices = {saved.string()};
    Trigger(CommandId::AppSaveAsDefaultFileAction);
    ASSERT_TRUE(std::filesystem::exists(saved));
    Trigger(CommandId::AppCloseAction);
    ASSERT_FALSE(product->GetDocument());
    choices = {saved.string()};
    Trigger(CommandId::AppOpenAction);
    ASSERT_TRUE(product->GetDocument());
    // These names cover what each wizard and the stockyard created, so a kind of item lost in
    // saving or loading shows up by name.
    for (const char* name :
         {"Construction Stage 1", "EN 1997-1 1", "Borehole 1", "Force 1", "Validation 1", footing.c_str()}) {
      EXPECT_TRUE(Find(name)) << name;
    }
    const auto pad = std::dynamic_pointer_cast<PadFooting>(Find(footing));
    ASSERT_TRUE(pad);
    // The value typed into the grid also survived the trip through the file, not just the item's
    // name.
    EXPECT_NEAR(pad->Breadth().Value(), 2.5, 1e-9);
  }
}

}  // namespace shell_test
