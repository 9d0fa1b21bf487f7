/*
 * Lets the user tick kinds of calculation, choose at most one design standard and tick
 * construction stages, then creates the matching calculations in a document. Run gathers the names
 * on offer from the factory and the document's items, SetData puts them into the form, and
 * ShowModal lets the user page through. Only names travel between form and document: on acceptance
 * CreateCalculations takes the ticked names from ReadData and looks up the objects again. Back,
 * Next and Finish are enabled from the current page and the ticks, so UpdateActions has to follow
 * a change of either.
 */
#include <dialogs/CalculationWizard.h>

#include <dialogs/WizardSupport.h>
#include <ui/CommandGuard.h>

#include <morrowfell/Item.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/ScenarioCommand.h>
#include <standards/DesignStandard.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace Morrowfell {

namespace {

const char* const caption = "Calculation Wizard";
constexpr int notes_text = 10040;
const char* const create_error = "CalculationWizard::CreateCalculations";

// One runner serves all wizards. While it is empty ShowModal falls back on exec(); once set, it is
// given the form instead and its return value counts as the dialog's result.
CalculationWizard::Runner& CurrentRunner() {
  static CalculationWizard::Runner runner;
  return runner;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

void Guarded(const std::function<void()>& handler) { UI::CommandGuard::Run(handler); }

// On the calculations box each item whose state really changes emits itemChanged, so UpdateActions
// runs once per changed item and Next is right again afterwards.
void SetAll(QListWidget* box, Qt::CheckState state) {
  for (int i = 0; i < box->count(); ++i) box->item(i)->setCheckState(state);
}

// Replaces the whole content with unticked entries. Giving the box as parent both inserts the item
// and hands it to the list, which deletes it at the next clear().
void Fill(QListWidget* box, const std::vector<std::string>& names) {
  box->clear();
  for (const auto& name : names) {
    auto* item = new QListWidgetItem(Q(name), box);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // Qt draws a check box only for an item that has a check state, so Unchecked has to be set
    // explicitly.
    item->setCheckState(Qt::Unchecked);
  }
}

// The names come back in list order, as the text shown. An empty result means nothing is ticked,
// which NextActionUpdate uses to hold the user on the first page.
std::vector<std::string> Ticked(const QListWidget* box) {
  std::vector<std::string> names;
  for (int i = 0; i < box->count(); ++i) {
    if (box->item(i)->checkState() == Qt::Checked) names.push_back(box->item(i)->text().toStdString());
  }
  return names;
}

// A page of a check group with its "All" and "None" buttons.
QWidget* CheckPage(const char* name, const char* title, QListWidget*& box, QPushButton*& all, QPushButton*& none) {
  auto* page = new QWidget;
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  auto* group = new QGroupBox(title, page);
  auto* group_layout = new QVBoxLayout(group);
  box = new QListWidget(group);
  group_layout->addWidget(box);
  auto* buttons = new QHBoxLayout;
  all = new QPushButton("All", page);
  none = new QPushButton("None", page);
  // Push buttons in a QDialog are auto-default, so without this Enter could press All or None
  // instead of the wizard's own button.
  all->setAutoDefault(false);
  none->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(all);
  buttons->addWidget(none);
  layout->addWidget(group);
  layout->addLayout(buttons);
  return page;
}

}  // namespace

// No parent: the wizard's shared pointer alone owns the form.
TMfCalculationWizard::TMfCalculationWizard() : QDialog(nullptr) {
  setWindowTitle(caption);
  QVBoxLayout* layout = nullptr;
  // The layout pointer is still null here and is set through the argument, so this call has to
  // come before anything is added to the layout.
  pages_ = WizardFrame(this, layout);

  // The order of the addWidget calls fixes the page order that Back and Next step through by
  // index, and that CalculationsPage and FinishPage refer to. A page moved here needs those
  // constants to agree.
  pages_->addWidget(CheckPage("Calculations", "1. Select the calculations you want to create", calculations_box_,
                              all_calculations_, no_calculations_));
  calculations_box_->setObjectName("CalculationsBox");

  auto* standard = new QWidget;
  standard->setObjectName("Standard");
  auto* standard_layout = new QVBoxLayout(standard);
  auto* standard_group = new QGroupBox("2. Select the design standard to apply", standard);
  standards_layout_ = new QVBoxLayout(standard_group);
  standards_group_ = new QButtonGroup(this);
  standards_group_->setExclusive(true);
  standard_layout->addWidget(standard_group);
  standard_layout->addStretch();
  pages_->addWidget(standard);

  pages_->addWidget(CheckPage("Scenarios", "3. Select the scenarios to use in the calculations", scenarios_box_,
                              all_scenarios_, no_scenarios_));
  scenarios_box_->setObjectName("ScenariosBox");

  pages_->addWidget(ProjectFinishPage(finish_text_));

  layout->addLayout(WizardButtons(this, cancel_button_, back_button_, next_button_, finish_button_));

  ConnectWizardButtons(
      this, cancel_button_, back_button_, next_button_, finish_button_, [this] { BackActionExecute(); },
      [this] { NextActionExecute(); });
  connect(all_calculations_, &QPushButton::clicked, this,
          [this] { Guarded([this] { AllCalculationsButtonClick(); }); });
  connect(no_calculations_, &QPushButton::clicked, this, [this] { Guarded([this] { NoCalculationsButtonClick(); }); });
  connect(all_scenarios_, &QPushButton::clicked, this, [this] { Guarded([this] { AllScenariosButtonClick(); }); });
  connect(no_scenarios_, &QPushButton::clicked, this, [this] { Guarded([this] { NoScenariosButtonClick(); }); });
  // Ticking a kind decides whether Next may leave the first page.
  connect(calculations_box_, &QListWidget::itemChanged, this, [this] { Guarded([this] { UpdateActions(); }); });

  // Runs after the pages and buttons exist, because SetData ends in UpdateActions. Even with empty
  // data it creates the "None" button, so ReadData works on a fresh form.
  SetData(Data());
  FormCreate();
}

TMfCalculationWizard::~TMfCalculationWizard() = default;

void TMfCalculationWizard::FormCreate() {
  pages_->setCurrentIndex(CalculationsPage);
  UpdateActions();
}

int TMfCalculationWizard::ActivePage() const { return pages_->currentIndex(); }

// The cast holds because SetData is where the group gets its buttons, and it adds radio buttons.
std::vector<QRadioButton*> TMfCalculationWizard::StandardButtons() const {
  std::vector<QRadioButton*> buttons;
  for (auto* button : standards_group_->buttons()) buttons.push_back(static_cast<QRadioButton*>(button));
  return buttons;
}

// Rebuilds the three lists from names and drops earlier ticks. It leaves the current page alone,
// but refreshes the actions because the ticks they depend on are gone.
void TMfCalculationWizard::SetData(const Data& data) {
  data_ = data;
  Fill(calculations_box_, data_.calculations);
  // buttons() returns a list of its own, so taking buttons out of the group inside the loop does
  // not disturb the iteration.
  for (auto* button : standards_group_->buttons()) {
    standards_group_->removeButton(button);
    delete button;
  }
  // "None" takes id 0 and the standards follow from 1. With standards A and B the ids are None 0,
  // A 1 and B 2, so a checked id of 2 makes ReadData return B.
  std::vector<std::string> names{"None"};
  names.insert(names.end(), data_.standards.begin(), data_.standards.end());
  int id = 0;
  for (const auto& name : names) {
    auto* button = new QRadioButton(Q(name));
    standards_layout_->addWidget(button);
    standards_group_->addButton(button, id++);
  }
  standards_group_->button(0)->setChecked(true);
  Fill(scenarios_box_, data_.scenarios);
  UpdateActions();
}

// Returns the choices in the same structure SetData takes, but with standards holding one name or
// nothing. Id 0 is "None" and -1 means no button is checked; both leave it empty.
TMfCalculationWizard::Data TMfCalculationWizard::ReadData() const {
  Data data;
  data.calculations = Ticked(calculations_box_);
  const int chosen = standards_group_->checkedId();
  if (chosen > 0) data.standards.push_back(standards_group_->button(chosen)->text().toStdString());
  data.scenarios = Ticked(scenarios_box_);
  return data;
}

// Turns the dialog code into the result Run works with: 1 for accepted, 2 for anything else,
// closing the window included.
int TMfCalculationWizard::ShowModal() {
  CentreOnOwner(*this);
  const int result = CurrentRunner() ? CurrentRunner()(*this) : exec();
  return result == QDialog::Accepted ? 1 : 2;
}

void TMfCalculationWizard::UpdateActions() {
  BackActionUpdate();
  NextActionUpdate();
  FinishActionUpdate();
}

void TMfCalculationWizard::BackActionUpdate() { back_button_->setEnabled(ActivePage() != CalculationsPage); }

// Next is off on the last page, and on the first while no kind is ticked. The standard and
// scenario pages do not hold the user back, since "None" and no stage at all are valid choices.
void TMfCalculationWizard::NextActionUpdate() {
  bool enabled = ActivePage() != FinishPage;
  if (ActivePage() == CalculationsPage && Ticked(calculations_box_).empty()) enabled = false;
  next_button_->setEnabled(enabled);
}

void TMfCalculationWizard::FinishActionUpdate() { finish_button_->setEnabled(ActivePage() == FinishPage); }

void TMfCalculationWizard::PageControlPageChanging() {}

// The test for the first page keeps the index from going below it even when the call does not come
// from the enabled button. NextActionExecute guards the other end in the same way.
void TMfCalculationWizard::BackActionExecute() {
  if (ActivePage() == CalculationsPage) return;
  PageControlPageChanging();
  pages_->setCurrentIndex(ActivePage() - 1);
  UpdateActions();
}

void TMfCalculationWizard::NextActionExecute() {
  if (ActivePage() == FinishPage) return;
  PageControlPageChanging();
  pages_->setCurrentIndex(ActivePage() + 1);
  UpdateActions();
}

void TMfCalculationWizard::AllCalculationsButtonClick() { SetAll(calculations_box_, Qt::Checked); }

void TMfCalculationWizard::NoCalculationsButtonClick() { SetAll(calculations_box_, Qt::Unchecked); }

void TMfCalculationWizard::AllScenariosButtonClick() { SetAll(scenarios_box_, Qt::Checked); }

void TMfCalculationWizard::NoScenariosButtonClick() { SetAll(scenarios_box_, Qt::Unchecked); }

// The form with its way back to the wrapper.
class CalculationWizard::Impl : public TMfCalculationWizard {
 public:
  explicit Impl(CalculationWizard* owner) : wizard(owner) {}
  CalculationWizard* wizard;
};

void CalculationWizard::SetRunner(Runner runner) { CurrentRunner() = std::move(runner); }

CalculationWizard::CalculationWizard() : impl_(std::make_shared<Impl>(this)) {}

CalculationWizard::~CalculationWizard() = default;

TMfCalculationWizard& CalculationWizard::Form() const { return *impl_; }

// Returns 1 when the calculations were created and 2 when the user cancelled or a standard
// exception stopped the work, which is then broadcast with its text. A null document throws
// instead, as does any failure while the lists are gathered, because that happens before the try.
int CalculationWizard::Run(const std::shared_ptr<BaseDocument>& document, const BaseApplication::Factory& factory) {
  if (!document) throw std::invalid_argument("CalculationWizard::Run");
  TMfCalculationWizard::Data data;
  // The user's calculations are scenario commands; not every one of them derives from Calculation.
  for (const auto& [name, prototype] : factory) {
    if (std::dynamic_pointer_cast<ScenarioCommand>(prototype)) data.calculations.push_back(name);
  }
  // A null item fails both casts, so Name() is called only on real items.
  for (const auto& item : document->Items()) {
    if (std::dynamic_pointer_cast<DesignStandard>(item)) data.standards.push_back(item->Name());
    if (std::dynamic_pointer_cast<ConstructionStage>(item)) data.scenarios.push_back(item->Name());
  }
  impl_->SetData(data);
  try {
    const int result = impl_->ShowModal();
    if (result == 1) CreateCalculations(document, factory);
    return result;
  } catch (const std::exception& error) {
    BroadcastWizardFailure(error.what());
    return 2;
  }
}

// Needs the form's ticks as the user left them. A name that no longer leads to an object of the
// expected type throws, and Run turns that into a broadcast and the result 2.
void CalculationWizard::CreateCalculations(const std::shared_ptr<BaseDocument>& document,
                                           const BaseApplication::Factory& factory) {
  const auto data = impl_->ReadData();
  const std::string notes = WizardNotes(notes_text);

  // Stays empty when "None" was chosen; the calculations are then given this empty pointer as
  // their standard.
  std::weak_ptr<DesignStandard> standard;
  if (!data.standards.empty()) {
    const auto found = std::dynamic_pointer_cast<DesignStandard>(document->FindItem(data.standards.front()));
    if (!found) throw std::logic_error(create_error);
    standard = found;
  }

  // Creates one calculation of the kind in the document from its prototype. The cast checks that
  // the created object is a ScenarioCommand, since the stage, standard and notes are set through
  // that type.
  const auto make = [&](const std::string& kind) {
    const auto calculation =
        std::dynamic_pointer_cast<ScenarioCommand>(document->Create(FindWizardPrototype(factory, kind)));
    if (!calculation) throw std::logic_error(create_error);
    return calculation;
  };

  // One calculation is made per pair of stage and kind, stage by stage. Two stages and three kinds
  // give six: the three kinds for the first stage, then the same three for the second.
  if (!data.scenarios.empty()) {
    for (const auto& name : data.scenarios) {
      const auto stage = std::dynamic_pointer_cast<ConstructionStage>(document->FindItem(name));
      if (!stage) throw std::logic_error(create_error);
      for (const auto& kind : data.calculations) {
        const auto calculation = make(kind);
        calculation->SetStage(stage);
        calculation->SetStandard(standard);
        calculation->SetNotes(notes);
        // Sent only after stage, standard and notes are set, so that whoever receives the signal
        // finds the calculation complete.
        SignalManager::Instance().ItemSelected(calculation);
      }
    }
  } else {
    // With no stage ticked there is one calculation per kind, its stage is not set, and no
    // selection is signalled.
    for (const auto& kind : data.calculations) {
      const auto calculation = make(kind);
      calculation->SetStandard(standard);
      calculation->SetNotes(notes);
    }
  }
}

}  // namespace Morrowfell
