/*
 * Builds the four-page form for forces, moments and combinations, and reads its grids back into
 * plain data. Each count box sets the number of rows of its grid; the force and moment counts also
 * rebuild the name lists offered in the combination grid. A page change goes through
 * SetActivePage, which moves the focus and then works out again which of Back, Next and Finish are
 * enabled. Execute copies the grids into the caller's data only when the form was accepted.
 */
#include <dialogs/ActionWizardForm.h>

#include "BoreholeWizardGrid.h"

#include <dialogs/WizardSupport.h>

#include <actions/ActionsDLL.h>
#include <ui/CommandGuard.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace Morrowfell {

namespace {

using namespace WizardGrid;

// Holds the function that stands in for exec() when one is set. It is a single object shared by
// all forms of this type and starts empty, which means the form is shown modally.
TMfActionWizard::Runner& CurrentRunner() {
  static TMfActionWizard::Runner runner;
  return runner;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A count page: "No. of ..." box, then the grid and its navigator.
QLayout* CountAndGrid(const QString& label, QSpinBox* box, QTableWidget* grid, QWidget* parent) {
  auto* layout = new QVBoxLayout();
  auto* count = new QHBoxLayout();
  count->addWidget(new QLabel(label, parent));
  count->addWidget(box);
  count->addStretch();
  layout->addLayout(count);
  layout->addWidget(grid, 1);
  layout->addLayout(MakeNavigator(grid, parent));
  return layout;
}

}  // namespace

// The text is loaded on the first call and kept, so the returned reference stays valid. Number
// 6018 lies in the range 6017 to 6020 that FormCreate loads, so the default of a new row is also
// one of the choices in its list.
const std::string& TMfActionWizard::DefaultVariability() {
  static const std::string name = ActionsDLL::Instance().LoadString(6018);
  return name;
}

void TMfActionWizard::SetRunner(Runner runner) { CurrentRunner() = std::move(runner); }

TMfActionWizard::TMfActionWizard(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Action Wizard");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  PageControl = new QStackedWidget(this);
  // Reads the list when it is called, not now: variability_items_ is filled by FormCreate at the
  // end of the constructor, after the delegates have been made.
  const auto variabilities = [this] { return variability_items_; };

  const auto set_up_action_grid = [&](QTableWidget* grid, const QString& row, const QString& x, const QString& y,
                                      const QString& z, const QString& unit) {
    SetUpGrid(grid, {row, x, y, z, "Variability"});
    for (int column : {XColumn, YColumn, ZColumn}) {
      grid->setItemDelegateForColumn(column, new NumberDelegate(unit, grid));
    }
    grid->setItemDelegateForColumn(VariabilityColumn, new ListDelegate(variabilities, grid));
  };

  // 1. Forces
  NumForcesBox = new CountBox(0, 10, 5, false, this);
  ForcesGrid = new QTableWidget(this);
  set_up_action_grid(ForcesGrid, "Force", "Fx", "Fy", "Fz", " kN");
  PageControl->addWidget(MakePage("1. Define the forces to create in this project",
                                  CountAndGrid("No. of forces", NumForcesBox, ForcesGrid, this), {}, PageControl));

  // 2. Moments
  NumMomentsBox = new CountBox(0, 10, 5, false, this);
  MomentsGrid = new QTableWidget(this);
  set_up_action_grid(MomentsGrid, "Moment", "Mx", "My", "Mz", " kNm");
  PageControl->addWidget(MakePage("2. Define the moments to create in this project",
                                  CountAndGrid("No. of moments", NumMomentsBox, MomentsGrid, this), {}, PageControl));

  // 3. Combinations
  NumCombinationsBox = new CountBox(0, 10, 5, false, this);
  CombinationsGrid = new QTableWidget(this);
  SetUpGrid(CombinationsGrid, {"Combination", "Forces to include...", "Moments to include..."});
  // The two check lists fetch their entries through the form for the same reason: the names change
  // whenever the number of forces or moments does.
  CombinationsGrid->setItemDelegateForColumn(ForcesToIncludeColumn,
                                             new CheckListDelegate([this] { return force_items_; }, CombinationsGrid));
  CombinationsGrid->setItemDelegateForColumn(MomentsToIncludeColumn,
                                             new CheckListDelegate([this] { return moment_items_; }, CombinationsGrid));
  PageControl->addWidget(MakePage("3. Define the combinations of actions to create in this project",
                                  CountAndGrid("No. of combinations", NumCombinationsBox, CombinationsGrid, this), {},
                                  PageControl));

  // 4. Finish
  PageControl->addWidget(MakePage("Finish", new QVBoxLayout(),
                                  {"If you are happy with the selections you have made, click the Finish button ",
                                   "to create the forces, moments, and combinations.", "",
                                   "Alternatively, click the Back button to change your selections."},
                                  PageControl));

  auto* buttons = WizardButtons(this, CancelButton, BackButton, NextButton, FinishButton);

  auto* body = new QHBoxLayout();
  body->addWidget(Picture(this));
  body->addWidget(PageControl, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border

  Guarded(BackButton, [this] { BackActionExecute(); });
  Guarded(NextButton, [this] { NextActionExecute(); });
  // The page is checked again at the click, so the form is accepted from the last page only,
  // whatever state the button was left in.
  Guarded(FinishButton, [this] {
    FinishActionUpdate();
    if (FinishButton->isEnabled()) accept();
  });
  Guarded(CancelButton, [this] { reject(); });
  // The force and moment counts decide whether Next is enabled on the moments page, so the buttons
  // are worked out again after the grid. The combination count affects no button and needs no such
  // step.
  connect(NumForcesBox, &QSpinBox::valueChanged, this, [this] {
    UI::CommandGuard::Run([this] {
      NumForcesBoxPropertiesChange();
      UpdateActions();
    });
  });
  connect(NumMomentsBox, &QSpinBox::valueChanged, this, [this] {
    UI::CommandGuard::Run([this] {
      NumMomentsBoxPropertiesChange();
      UpdateActions();
    });
  });
  connect(NumCombinationsBox, &QSpinBox::valueChanged, this,
          [this] { UI::CommandGuard::Run([this] { NumCombinationsBoxPropertiesChange(); }); });

  // Must come last, since it uses the pages and buttons made above.
  FormCreate();
}

TMfActionWizard::~TMfActionWizard() = default;

void TMfActionWizard::FormCreate() {
  const auto& actions = ActionsDLL::Instance();
  variability_items_.clear();
  for (int id = 6017; id <= 6020; ++id) variability_items_ << Q(actions.LoadString(id));
  PageControl->setCurrentIndex(ForcesPage);
  UpdateActions();
}

// Returns 1 when the form was accepted and 2 otherwise, so QDialog's own 0 for a rejected form
// never reaches the caller. On 2 the caller's data is left as it was; the edits stay in the grids.
int TMfActionWizard::Execute(Data& data) {
  data_ = data;
  // Clears the result left by an earlier run of the same form, before a runner or exec() sets a
  // new one.
  setResult(QDialog::Rejected);
  int result = 0;
  if (CurrentRunner()) {
    result = CurrentRunner()(*this);
  } else {
    CentreOnOwner(*this);
    result = exec();
  }
  if (result != QDialog::Accepted) return 2;
  SaveGrids();
  data = data_;
  return 1;
}

// The index must change first, because both calls after it read the current page. No range check
// is made here: the Back and Next steps test their button before they pass page - 1 or page + 1.
void TMfActionWizard::SetActivePage(int page) {
  PageControl->setCurrentIndex(page);
  PageControlChange();
  UpdateActions();
}

// Puts the focus in the count box of the page, the first thing to fill in; the finish page has
// none and leaves the focus alone.
void TMfActionWizard::PageControlChange() {
  switch (PageControl->currentIndex()) {
    case ForcesPage: NumForcesBox->setFocus(); break;
    case MomentsPage: NumMomentsBox->setFocus(); break;
    case CombinationsPage: NumCombinationsBox->setFocus(); break;
    default: break;
  }
}

void TMfActionWizard::UpdateActions() {
  BackActionUpdate();
  NextActionUpdate();
  FinishActionUpdate();
}

void TMfActionWizard::BackActionUpdate() { BackButton->setEnabled(ActivePage() != ForcesPage); }

// The state is worked out anew before the step, so a call on the first page does nothing even if
// the button was still enabled. NextActionExecute guards the last page in the same way.
void TMfActionWizard::BackActionExecute() {
  BackActionUpdate();
  if (BackButton->isEnabled()) SetActivePage(ActivePage() - 1);
}

void TMfActionWizard::NextActionUpdate() {
  const int page = ActivePage();
  bool enabled = page != FinishPage;
  // At least one action is needed to go on to the combinations: 0 forces and 0 moments stop here,
  // while 0 forces and 1 moment pass. The forces page itself may be left with 0.
  if (page == MomentsPage) enabled = NumForcesBox->value() > 0 || NumMomentsBox->value() > 0;
  NextButton->setEnabled(enabled);
}

void TMfActionWizard::NextActionExecute() {
  NextActionUpdate();
  if (NextButton->isEnabled()) SetActivePage(ActivePage() + 1);
}

void TMfActionWizard::FinishActionUpdate() { FinishButton->setEnabled(ActivePage() == FinishPage); }

// Changes the number of rows and keeps what was typed in those that remain. Going from 3 to 5 rows
// fills rows 3 and 4 with x, y, z and the default variability; going from 5 to 3 drops the last
// two, and their values do not come back if the count is raised again.
void TMfActionWizard::ResizeActionGrid(QTableWidget* grid, int n, double x, double y, double z) {
  const int old_rows = grid->rowCount();
  if (n == old_rows) return;
  // Painting is held back until the new rows are filled, so that half-filled rows are not drawn.
  grid->setUpdatesEnabled(false);
  grid->setRowCount(n);
  for (int i = old_rows; i < n; ++i) {
    SetReadOnly(grid, i, RowColumn, QString::number(i + 1));
    SetNumber(grid, i, XColumn, x);
    SetNumber(grid, i, YColumn, y);
    SetNumber(grid, i, ZColumn, z);
    SetText(grid, i, VariabilityColumn, Q(DefaultVariability()));
  }
  grid->setUpdatesEnabled(true);
}

// Entry k of the list names grid row k - 1, and CreateActions reads bit i of a combination as row
// i, so the list must stay in row order.
void TMfActionWizard::NumForcesBoxPropertiesChange() {
  const int n = NumForcesBox->value();
  ResizeActionGrid(ForcesGrid, n, 0.0, 0.0, 100.0);
  force_items_.clear();
  for (int k = 1; k <= n; ++k) force_items_ << "Force " + QString::number(k);
  // The combination grid did not change itself, but its delegate takes its names from the list
  // just rebuilt, so it has to be drawn again.
  CombinationsGrid->viewport()->update();
}

void TMfActionWizard::NumMomentsBoxPropertiesChange() {
  const int n = NumMomentsBox->value();
  // A new moment starts with My, not Mz, at 100.
  ResizeActionGrid(MomentsGrid, n, 0.0, 100.0, 0.0);
  moment_items_.clear();
  for (int k = 1; k <= n; ++k) moment_items_ << "Moment " + QString::number(k);
  CombinationsGrid->viewport()->update();
}

// Adds or drops rows at the end, as ResizeActionGrid does, so the choices in the remaining
// combinations are kept.
void TMfActionWizard::NumCombinationsBoxPropertiesChange() {
  const int n = NumCombinationsBox->value();
  const int old_rows = CombinationsGrid->rowCount();
  if (n == old_rows) return;
  CombinationsGrid->setRowCount(n);
  for (int i = old_rows; i < n; ++i) {
    SetReadOnly(CombinationsGrid, i, CombinationColumn, QString::number(i + 1));
    // The check-list cells start empty: no value, so no force or moment is included.
    CombinationsGrid->setItem(i, ForcesToIncludeColumn, new QTableWidgetItem());
    CombinationsGrid->setItem(i, MomentsToIncludeColumn, new QTableWidgetItem());
  }
}

// Gives one entry per row in grid order, with the numbers still in the units of the form (kN or
// kNm). CreateActions relies on that order to match the bits of the combinations and does the
// conversion.
std::vector<TMfActionWizard::DirectActionProperties> TMfActionWizard::ReadActionGrid(const QTableWidget* grid) const {
  std::vector<DirectActionProperties> rows;
  for (int i = 0; i < grid->rowCount(); ++i) {
    DirectActionProperties row;
    row.x = Number(grid, i, XColumn);
    row.y = Number(grid, i, YColumn);
    row.z = Number(grid, i, ZColumn);
    row.variability = Text(grid, i, VariabilityColumn).toStdString();
    rows.push_back(row);
  }
  return rows;
}

void TMfActionWizard::SaveForcesGrid() { data_.forces = ReadActionGrid(ForcesGrid); }

void TMfActionWizard::SaveMomentsGrid() { data_.moments = ReadActionGrid(MomentsGrid); }

// The old rows are cleared first, since data_ starts as a copy of the caller's data and may
// already hold combinations.
void TMfActionWizard::SaveCombinationsGrid() {
  data_.combinations.clear();
  for (int i = 0; i < CombinationsGrid->rowCount(); ++i) {
    CombinationProperties row;
    row.includedForces = Bits(CombinationsGrid, i, ForcesToIncludeColumn);
    row.includedMoments = Bits(CombinationsGrid, i, MomentsToIncludeColumn);
    data_.combinations.push_back(row);
  }
}

void TMfActionWizard::SaveGrids() {
  SaveForcesGrid();
  SaveMomentsGrid();
  SaveCombinationsGrid();
}

}  // namespace Morrowfell
