/*
 * Runs a six-page wizard dialog that collects a borehole's layers, soil properties and scenarios
 * and hands them back through one Data value. Execute copies the caller's Data into data_, and the
 * grids are working views of that copy: SetActivePage stores the page being left before it fills
 * the page about to show, so later pages see the earlier answers. Back, Next and Finish recheck
 * their own enabled state before they act. The caller's Data changes only when the dialog is
 * accepted, and then the ticked scenarios replace its stage names.
 */
#include <dialogs/BoreholeWizardForm.h>

#include "BoreholeWizardGrid.h"

#include <dialogs/WizardSupport.h>

#include <ui/CommandGuard.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace Morrowfell {

namespace {

using namespace WizardGrid;

// The runner is a function-local static, so one runner serves all wizards and it exists before its
// first use, whichever of SetRunner and Execute comes first.
TMfBoreholeWizard::Runner& CurrentRunner() {
  static TMfBoreholeWizard::Runner runner;
  return runner;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Replaces the modal loop in Execute for wizards run from now on; an empty runner brings exec()
// back.
void TMfBoreholeWizard::SetRunner(Runner runner) { CurrentRunner() = std::move(runner); }

TMfBoreholeWizard::TMfBoreholeWizard(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Borehole Wizard");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  // The order of the addWidget calls below fixes each page's index in the stack. The page
  // constants are compared with that index and Back and Next step it by one, so a page inserted
  // here shifts all those after it.
  PageControl = new QStackedWidget(this);

  // 1. Borehole
  NoOfLayersEdit = new CountBox(0, 50, 0, true, this);
  auto* borehole = new QHBoxLayout();
  borehole->addWidget(NoOfLayersEdit);
  borehole->addStretch();
  PageControl->addWidget(MakePage(
      "1. How many layers do you want to create?", borehole,
      {"When you click the Next button, the Borehole Wizard will create the ",
       "specified number of layers. On the next page, you can specify the ", "thickness and soil type for each layer."},
      PageControl));

  // 2. Layers
  LayersGrid = new QTableWidget(this);
  SetUpGrid(LayersGrid, {"Layer", "Thickness", "Soil type"});
  // A view does not take ownership of a column delegate, so each one gets its grid as parent and
  // is deleted with it.
  LayersGrid->setItemDelegateForColumn(ThicknessColumn, new NumberDelegate(" m", LayersGrid));
  // The list is passed as a function because data_ is still unfilled while the constructor runs;
  // SoilTypeItems is called when an editor is created, after Execute has copied the soil types in.
  LayersGrid->setItemDelegateForColumn(SoilTypeColumn,
                                       new ListDelegate([this] { return SoilTypeItems(); }, LayersGrid));
  auto* layers = new QVBoxLayout();
  layers->addWidget(LayersGrid);
  layers->addLayout(MakeNavigator(LayersGrid, this));
  PageControl->addWidget(MakePage(
      "2. Please specify the thickness and soil type of each layer", layers,
      {"When you click the Next button, the Borehole Wizard will create the soils ",
       "you have specified above and link them to the appropriate layer. You can ",
       "alter the properties of and enter additional properties for each layer via the ", "Property Inspector."},
      PageControl));

  // 3. Drained properties
  DrainedPropertiesGrid = new QTableWidget(this);
  SetUpGrid(DrainedPropertiesGrid, {"Soil", "Type", "Weight density", "Angle of shearing", "Cohesion"});
  DrainedPropertiesGrid->setItemDelegateForColumn(WeightDensityColumn,
                                                  new NumberDelegate(" kN/m³", DrainedPropertiesGrid));
  DrainedPropertiesGrid->setItemDelegateForColumn(AngleOfShearingColumn,
                                                  new NumberDelegate(" °", DrainedPropertiesGrid));
  DrainedPropertiesGrid->setItemDelegateForColumn(CohesionColumn, new NumberDelegate(" kPa", DrainedPropertiesGrid));
  auto* drained = new QVBoxLayout();
  drained->addWidget(DrainedPropertiesGrid);
  drained->addLayout(MakeNavigator(DrainedPropertiesGrid, this));
  PageControl->addWidget(MakePage("3. Please enter the drained properties of each soil", drained,
                                  {"When you click the Next button, the Borehole Wizard will create the soils ",
                                   "you have specified above and link them to the corresponding layer. You can ",
                                   "alter the properties of each soil via the Property Inspector."},
                                  PageControl));

  // 4. Undrained properties
  UndrainedPropertiesGrid = new QTableWidget(this);
  // This grid has rows for cohesive soils only, so its Soil column does more than label the row:
  // SaveUndrainedPropertiesGrid reads the layer number back from it.
  SetUpGrid(UndrainedPropertiesGrid, {"Soil", "Type", "Strength", "Increase", "Distance"});
  UndrainedPropertiesGrid->setItemDelegateForColumn(StrengthColumn,
                                                    new NumberDelegate(" kPa", UndrainedPropertiesGrid));
  UndrainedPropertiesGrid->setItemDelegateForColumn(IncreaseColumn,
                                                    new NumberDelegate(" kPa", UndrainedPropertiesGrid));
  UndrainedPropertiesGrid->setItemDelegateForColumn(DistanceColumn, new NumberDelegate(" m", UndrainedPropertiesGrid));
  auto* undrained = new QVBoxLayout();
  undrained->addWidget(UndrainedPropertiesGrid);
  undrained->addLayout(MakeNavigator(UndrainedPropertiesGrid, this));
  PageControl->addWidget(MakePage(
      "4. Please enter the undrained properties of each cohesive soil", undrained,
      {"The undrained strength Cu at depth z below the surface of the soil is:", "", "    Cu = Strength, where z < 0",
       "    Cu = Strength + (Increase / Distance) x z, where 0 <= z <= Distance",
       "    Cu = Strength + Increase, where z > Distance", "",
       "You can modify the properties of these soils via their Property Inspectors."},
      PageControl));

  // 5. Scenarios
  ScenariosBox = new QListWidget(this);
  AllScenariosButton = new QPushButton("All", this);
  NoScenariosButton = new QPushButton("None", this);
  auto* scenarios = new QHBoxLayout();
  scenarios->addWidget(ScenariosBox, 1);
  auto* choose = new QVBoxLayout();
  choose->addWidget(AllScenariosButton);
  choose->addWidget(NoScenariosButton);
  choose->addStretch();
  scenarios->addLayout(choose);
  // An empty explanation makes MakePage return the group alone, with no text box below it.
  PageControl->addWidget(
      MakePage("5. Select the scenarios in which you want to use the borehole", scenarios, {}, PageControl));

  // 6. Finish
  PageControl->addWidget(MakePage("Finish", new QVBoxLayout(),
                                  {"If you are happy with the selections you have made, click the ",
                                   "Finish button to create the borehole, layers, and soils.", "",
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
  // Finish can be enabled on the last page only, and Back and Next move one page at a time, so by
  // then every grid has been left and its values stored in data_. The state is worked out again
  // here so that a stale enabled button cannot accept the dialog early.
  Guarded(FinishButton, [this] {
    FinishActionUpdate();
    if (!FinishButton->isEnabled()) return;
    FinishActionExecute();
    accept();
  });
  Guarded(CancelButton, [this] { reject(); });
  Guarded(AllScenariosButton, [this] { AllScenariosButtonClick(); });
  Guarded(NoScenariosButton, [this] { NoScenariosButtonClick(); });
  // Next depends on the count, and the box reports each keystroke, so the buttons follow the
  // typing. Guarded handles button clicks only, hence the direct call to the command guard.
  connect(NoOfLayersEdit, &QSpinBox::valueChanged, this,
          [this] { UI::CommandGuard::Run([this] { UpdateActions(); }); });

  // Must come last: it reads and sets the page stack, the count box and the buttons made above.
  FormCreate();
}

TMfBoreholeWizard::~TMfBoreholeWizard() = default;

// Sets the index directly instead of through SetActivePage, because there is no page to store or
// fill before Execute has supplied the data.
void TMfBoreholeWizard::FormCreate() {
  PageControl->setCurrentIndex(BoreholePage);
  UpdateActions();
}

// Works on a copy, so a cancelled wizard leaves the caller's data as it was. Returns 1 when
// accepted and 2 for any other result. On input stageNames lists the scenarios on offer; on an
// accepted return it holds just the ticked ones.
int TMfBoreholeWizard::Execute(Data& data) {
  data_ = data;
  LoadControls();
  // Called explicitly because setValue emits valueChanged only when the value really changes; a
  // box that already held the right count would not refresh the buttons.
  UpdateActions();
  // Clears the result of an earlier run, so a runner that reads result() without the dialog being
  // closed sees a rejection.
  setResult(QDialog::Rejected);
  int result = 0;
  if (CurrentRunner()) {
    result = CurrentRunner()(*this);
  } else {
    CentreOnOwner(*this);
    result = exec();
  }
  if (result != QDialog::Accepted) return 2;
  // Scenarios are gathered here and not on a page change, so this has to precede the copy back to
  // the caller.
  SaveScenarios();
  data = data_;
  return 1;
}

// Compares the whole name, case included: "Clay" matches, "clay" does not. A soil type outside
// this list gets no row on the undrained page.
bool TMfBoreholeWizard::IsCohesive(const std::string& name) {
  static const char* const cohesive[] = {
      "Clay", "Silt", "OrganicSoil", "RiverSoil", "CustomCohesiveSoil", "CustomMadeGround"};
  return std::any_of(std::begin(cohesive), std::end(cohesive), [&](const char* type) { return name == type; });
}

QStringList TMfBoreholeWizard::SoilTypeItems() const {
  QStringList items;
  for (const auto& name : data_.soilTypes) items << Q(name);
  return items;
}

void TMfBoreholeWizard::LoadControls() {
  // The box accepts 0 to 50 and clamps what it is given: 60 layers show as 50, and leaving the
  // first page then resizes data_.layers to 50.
  NoOfLayersEdit->setValue(static_cast<int>(data_.layers.size()));
  ScenariosBox->clear();
  for (const auto& name : data_.stageNames) {
    auto* item = new QListWidgetItem(Q(name), ScenariosBox);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    // An item has no check box until a check state is set, so this line makes the box appear as
    // well as clearing it.
    item->setCheckState(Qt::Unchecked);
  }
}

void TMfBoreholeWizard::SaveScenarios() {
  // The names on offer are dropped first and rebuilt from the list widget, which holds its own
  // copies. With nothing ticked the result is an empty list.
  data_.stageNames.clear();
  for (int i = 0; i < ScenariosBox->count(); ++i) {
    const auto* item = ScenariosBox->item(i);
    if (item->checkState() == Qt::Checked) data_.stageNames.push_back(item->text().toStdString());
  }
}

// The order matters. Storing the old page and filling the new one both happen before the switch,
// so the new page appears with its values in place; focus and button states follow, since both
// depend on the new current index.
void TMfBoreholeWizard::SetActivePage(int page) {
  const int leaving = PageControl->currentIndex();
  PageControlPageChanging(leaving, page);
  PageControl->setCurrentIndex(page);
  PageControlChange();
  UpdateActions();
}

// Runs for Back as well as Next, so edits survive in either direction. The page being left is
// stored first because the one being shown may read the same data: going from layers to drained
// properties, the soil types just chosen appear in the Type column.
void TMfBoreholeWizard::PageControlPageChanging(int leaving, int showing) {
  switch (leaving) {
    case BoreholePage:
      // Rows that remain keep what the user entered; new rows take the defaults.
      data_.layers.resize(static_cast<std::size_t>(std::max(NoOfLayersEdit->value(), 0)));
      break;
    case LayersPage: SaveLayersGrid(); break;
    case DrainedPropertiesPage: SaveDrainedPropertiesGrid(); break;
    case UndrainedPropertiesPage: SaveUndrainedPropertiesGrid(); break;
    default: break;
  }
  switch (showing) {
    case LayersPage: LoadLayersGrid(); break;
    case DrainedPropertiesPage: LoadDrainedPropertiesGrid(); break;
    case UndrainedPropertiesPage: LoadUndrainedPropertiesGrid(); break;
    default: break;
  }
}

// Reads the current index, so it must run after the switch. The scenario and finish pages set no
// focus of their own.
void TMfBoreholeWizard::PageControlChange() {
  switch (PageControl->currentIndex()) {
    case BoreholePage: NoOfLayersEdit->setFocus(); break;
    case LayersPage: LayersGrid->setFocus(); break;
    case DrainedPropertiesPage: DrainedPropertiesGrid->setFocus(); break;
    case UndrainedPropertiesPage: UndrainedPropertiesGrid->setFocus(); break;
    default: break;
  }
}

void TMfBoreholeWizard::UpdateActions() {
  BackActionUpdate();
  NextActionUpdate();
  FinishActionUpdate();
}

void TMfBoreholeWizard::BackActionUpdate() { BackButton->setEnabled(ActivePage() != BoreholePage); }

// Refreshes the state before testing it, so a call on the first page does nothing instead of
// asking for page -1.
void TMfBoreholeWizard::BackActionExecute() {
  BackActionUpdate();
  if (BackButton->isEnabled()) SetActivePage(ActivePage() - 1);
}

void TMfBoreholeWizard::NextActionUpdate() {
  const int page = ActivePage();
  // With a count of 0 the first page cannot be left, so the later pages are reached with at least
  // one layer.
  NextButton->setEnabled(page != FinishPage && (page != BoreholePage || NoOfLayersEdit->value() > 0));
}

void TMfBoreholeWizard::NextActionExecute() {
  NextActionUpdate();
  if (NextButton->isEnabled()) SetActivePage(ActivePage() + 1);
}

void TMfBoreholeWizard::FinishActionUpdate() { FinishButton->setEnabled(ActivePage() == FinishPage); }

void TMfBoreholeWizard::FinishActionExecute() {}

void TMfBoreholeWizard::AllScenariosButtonClick() {
  for (int i = 0; i < ScenariosBox->count(); ++i) ScenariosBox->item(i)->setCheckState(Qt::Checked);
}

void TMfBoreholeWizard::NoScenariosButtonClick() {
  for (int i = 0; i < ScenariosBox->count(); ++i) ScenariosBox->item(i)->setCheckState(Qt::Unchecked);
}

namespace {
// The rows a grid shows: the count box's value, never more than the layers there are.
int RowsShown(const QSpinBox* count, std::size_t layers) {
  // With 5 in the box and 3 layers stored this gives 3, so the loops that use it stay within
  // data_.layers.
  return std::clamp(count->value(), 0, static_cast<int>(layers));
}
}  // namespace

void TMfBoreholeWizard::LoadLayersGrid() {
  const int rows = RowsShown(NoOfLayersEdit, data_.layers.size());
  // Painting is held back while the cells are filled, so the grid redraws once instead of after
  // each cell.
  LayersGrid->setUpdatesEnabled(false);
  LayersGrid->setRowCount(rows);
  for (int i = 0; i < rows; ++i) {
    const auto& layer = data_.layers[static_cast<std::size_t>(i)];
    // Layers are numbered from 1 on screen and from 0 in data_.
    SetReadOnly(LayersGrid, i, LayerColumn, QString::number(i + 1));
    SetNumber(LayersGrid, i, ThicknessColumn, layer.thickness);
    SetText(LayersGrid, i, SoilTypeColumn, Q(layer.soilType));
    // The soil type's drop-down button is always shown.
    LayersGrid->openPersistentEditor(LayersGrid->item(i, SoilTypeColumn));
  }
  LayersGrid->setUpdatesEnabled(true);
}

// Row i belongs to layer i. Taking the smaller of the two counts keeps the index valid should the
// grid have more rows than there are layers. An emptied thickness is stored as 0.
void TMfBoreholeWizard::SaveLayersGrid() {
  const int rows = std::min(LayersGrid->rowCount(), static_cast<int>(data_.layers.size()));
  for (int i = 0; i < rows; ++i) {
    auto& layer = data_.layers[static_cast<std::size_t>(i)];
    layer.thickness = Number(LayersGrid, i, ThicknessColumn);
    layer.soilType = Text(LayersGrid, i, SoilTypeColumn).toStdString();
  }
}

// One row per layer, in layer order. The type is read-only here because it is chosen on the layers
// page, whose values were stored just before this page is filled.
void TMfBoreholeWizard::LoadDrainedPropertiesGrid() {
  const int rows = RowsShown(NoOfLayersEdit, data_.layers.size());
  DrainedPropertiesGrid->setUpdatesEnabled(false);
  DrainedPropertiesGrid->setRowCount(rows);
  for (int i = 0; i < rows; ++i) {
    const auto& layer = data_.layers[static_cast<std::size_t>(i)];
    SetReadOnly(DrainedPropertiesGrid, i, DrainedSoilColumn, QString::number(i + 1));
    SetReadOnly(DrainedPropertiesGrid, i, DrainedTypeColumn, Q(layer.soilType));
    SetNumber(DrainedPropertiesGrid, i, WeightDensityColumn, layer.weightDensity);
    SetNumber(DrainedPropertiesGrid, i, AngleOfShearingColumn, layer.angleOfShearing);
    SetNumber(DrainedPropertiesGrid, i, CohesionColumn, layer.cohesion);
  }
  DrainedPropertiesGrid->setUpdatesEnabled(true);
}

// The row number is the layer index, as on the layers page; the two read-only columns are not read
// back.
void TMfBoreholeWizard::SaveDrainedPropertiesGrid() {
  const int rows = std::min(DrainedPropertiesGrid->rowCount(), static_cast<int>(data_.layers.size()));
  for (int i = 0; i < rows; ++i) {
    auto& layer = data_.layers[static_cast<std::size_t>(i)];
    layer.weightDensity = Number(DrainedPropertiesGrid, i, WeightDensityColumn);
    layer.angleOfShearing = Number(DrainedPropertiesGrid, i, AngleOfShearingColumn);
    layer.cohesion = Number(DrainedPropertiesGrid, i, CohesionColumn);
  }
}

// Collects the indices of the cohesive layers first, since they set the number of rows. For Clay,
// Sand, Silt the list is 0 and 2, so two rows appear with 1 and 3 in the Soil column. With no
// cohesive layer the page shows an empty grid.
void TMfBoreholeWizard::LoadUndrainedPropertiesGrid() {
  const int layers = RowsShown(NoOfLayersEdit, data_.layers.size());
  std::vector<int> cohesive;
  for (int i = 0; i < layers; ++i) {
    if (IsCohesive(data_.layers[static_cast<std::size_t>(i)].soilType)) cohesive.push_back(i);
  }
  UndrainedPropertiesGrid->setUpdatesEnabled(false);
  UndrainedPropertiesGrid->setRowCount(static_cast<int>(cohesive.size()));
  for (int row = 0; row < static_cast<int>(cohesive.size()); ++row) {
    const int i = cohesive[static_cast<std::size_t>(row)];
    const auto& layer = data_.layers[static_cast<std::size_t>(i)];
    SetReadOnly(UndrainedPropertiesGrid, row, UndrainedSoilColumn, QString::number(i + 1));
    SetReadOnly(UndrainedPropertiesGrid, row, UndrainedTypeColumn, Q(layer.soilType));
    SetNumber(UndrainedPropertiesGrid, row, StrengthColumn, layer.undrainedStrength);
    SetNumber(UndrainedPropertiesGrid, row, IncreaseColumn, layer.undrainedStrengthIncrease);
    SetNumber(UndrainedPropertiesGrid, row, DistanceColumn, layer.undrainedStrengthDepthIncrease);
  }
  UndrainedPropertiesGrid->setUpdatesEnabled(true);
}

// Finds the layer through the Soil column, not the row number: in the Clay, Sand, Silt case row 1
// holds "3", which gives index 2. Layers without a row keep the undrained values they already had.
void TMfBoreholeWizard::SaveUndrainedPropertiesGrid() {
  for (int row = 0; row < UndrainedPropertiesGrid->rowCount(); ++row) {
    const int i = Text(UndrainedPropertiesGrid, row, UndrainedSoilColumn).toInt() - 1;
    // Text that is not a number converts to 0 and so gives -1, which is skipped here together with
    // numbers beyond the last layer.
    if (i < 0 || i >= static_cast<int>(data_.layers.size())) continue;
    auto& layer = data_.layers[static_cast<std::size_t>(i)];
    layer.undrainedStrength = Number(UndrainedPropertiesGrid, row, StrengthColumn);
    layer.undrainedStrengthIncrease = Number(UndrainedPropertiesGrid, row, IncreaseColumn);
    layer.undrainedStrengthDepthIncrease = Number(UndrainedPropertiesGrid, row, DistanceColumn);
  }
}

}  // namespace Morrowfell
