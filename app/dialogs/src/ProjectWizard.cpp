/*
 * Runs a four-page dialog that gathers the details of a new project, then builds a document from
 * the answers and saves it. Run fills a Data record with the default folder, file extension and
 * available design standards, and Execute shows the form on it and replaces the record only when
 * the user finishes. CreateProject then reads that record to make the site, starting items,
 * standards and stages. Within the form, control signals lead to handlers that end by refreshing
 * the Back, Next and Finish buttons. The runner and question hooks are shared by all wizards and
 * stand in for the modal loop and the message box.
 */
#include <dialogs/ProjectWizard.h>

#include <dialogs/WizardSupport.h>
#include <ui/CommandGuard.h>

#include <engineering/Situation.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>
#include <project/ConstructionSite.h>
#include <project/ProjectDLL.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/ScenariosDLL.h>
#include <standards/DesignStandard.h>
#include <tavui/TavUIDLL.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Morrowfell {

namespace {

const char* const caption = "Project Wizard";
// These numbers are keys into string tables: each is looked up by the code that needs the text,
// and the two prototype keys yield names to search for in the factory.
constexpr int overwrite_question = 10005;
constexpr int notes_text = 10037;
constexpr int site_prototype = 2001;
constexpr int stage_prototype = 9502;
// The site's identifier is one short line.
constexpr int max_project_id = 40;

// A function-local static is built on first call, so the hook can be set during static
// initialisation elsewhere. It starts empty, which ShowModal takes to mean the normal modal loop.
ProjectWizard::Runner& CurrentRunner() {
  static ProjectWizard::Runner runner;
  return runner;
}

ProjectWizard::Question& CurrentQuestion() {
  static ProjectWizard::Question question;
  return question;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

void Guarded(const std::function<void()>& handler) { UI::CommandGuard::Run(handler); }

// The longevity cell: a fixed list, nothing can be typed.
class LongevityDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* box = new QComboBox(parent);
    box->setEditable(false);
    box->addItems({"Persistent", "Transient", "Accidental", "Seismic"});
    return box;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* box = static_cast<QComboBox*>(editor);
    // findText returns -1 for text that is not in the list, and max turns that into 0, so an
    // unknown value opens the editor on Persistent.
    box->setCurrentIndex(std::max(0, box->findText(index.data().toString())));
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    // The text is stored, not the index, because Execute reads the cell's text and CreateProject
    // passes it on as a persistence name.
    model->setData(index, static_cast<QComboBox*>(editor)->currentText());
  }
};

// The number of stages: Page Up and Page Down step by 5.
class StageCountBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  // QSpinBox would move by 10 on these keys, the whole range of the stage count. stepBy still
  // clamps to the range: with limits 0 to 10, Page Up from 8 gives 10 and Page Down from 3 gives
  // 0.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
      stepBy(event->key() == Qt::Key_PageUp ? large_step : -large_step);
      event->accept();
      return;
    }
    QSpinBox::keyPressEvent(event);
  }

 private:
  static constexpr int large_step = 5;
};

}  // namespace

// The longevity given to each new stage row, and the fallback if a row has no cell. It must match
// an entry in the delegate's list to be shown as selected there.
const std::string TMfProjectWizard::persistent = "Persistent";

// No parent: the wizard's shared pointer alone owns the form.
TMfProjectWizard::TMfProjectWizard() : QDialog(nullptr) {
  setWindowTitle(caption);
  QVBoxLayout* layout = nullptr;
  // Pages are addressed by position, so the order of the addWidget calls below must agree with
  // ProjectPage, StandardsPage, ScenariosPage and FinishPage.
  pages_ = WizardFrame(this, layout);

  // Project
  auto* project = new QWidget;
  project->setObjectName("Project");
  auto* project_layout = new QVBoxLayout(project);
  auto* details = new QGroupBox("1. Enter the administrative details for your project", project);
  auto* form = new QFormLayout(details);
  name_box_ = new QLineEdit(details);
  name_box_->setObjectName("ProjectNameBox");
  auto* path_row = new QHBoxLayout;
  path_box_ = new QLineEdit(details);
  path_box_->setObjectName("ProjectPathBox");
  auto* browse = new QPushButton("Browse...", details);
  // Push buttons in a QDialog are auto-default, so without this Enter in a text field could open
  // the folder chooser.
  browse->setAutoDefault(false);
  path_row->addWidget(path_box_, 1);
  path_row->addWidget(browse);
  description_box_ = new QPlainTextEdit(details);
  description_box_->setObjectName("ProjectDescriptionBox");
  id_box_ = new QLineEdit(details);
  id_box_->setObjectName("ProjectIDBox");
  // A longer identifier would be refused only when the project is made, half-way through.
  id_box_->setMaxLength(max_project_id);
  form->addRow("Project name", name_box_);
  form->addRow("Path", path_row);
  form->addRow("Description", description_box_);
  form->addRow("Project ID", id_box_);
  project_layout->addWidget(details);
  pages_->addWidget(project);

  // Standards
  auto* standards = new QWidget;
  standards->setObjectName("Standards");
  auto* standards_layout = new QVBoxLayout(standards);
  auto* standards_group = new QGroupBox("2. Select the design standards you want to use in this project", standards);
  auto* group_layout = new QVBoxLayout(standards_group);
  standards_box_ = new QListWidget(standards_group);
  standards_box_->setObjectName("StandardsBox");
  group_layout->addWidget(standards_box_);
  auto* standards_buttons = new QHBoxLayout;
  all_button_ = new QPushButton("All", standards);
  none_button_ = new QPushButton("None", standards);
  all_button_->setAutoDefault(false);
  none_button_->setAutoDefault(false);
  standards_buttons->addStretch();
  standards_buttons->addWidget(all_button_);
  standards_buttons->addWidget(none_button_);
  standards_layout->addWidget(standards_group);
  standards_layout->addLayout(standards_buttons);
  pages_->addWidget(standards);

  // Scenarios
  auto* scenarios = new QWidget;
  scenarios->setObjectName("Scenarios");
  auto* scenarios_layout = new QVBoxLayout(scenarios);
  auto* scenarios_group = new QGroupBox("3. Define the scenarios to create in this project", scenarios);
  auto* scenarios_form = new QFormLayout(scenarios_group);
  stages_box_ = new StageCountBox(scenarios_group);
  stages_box_->setObjectName("NumStagesBox");
  // Zero can be entered, but NextActionUpdate then keeps the user on this page.
  stages_box_->setRange(0, 10);
  // With tracking on, valueChanged fires at each keystroke: typing 10 over another number reports
  // 1 and then 10, and the grid is resized both times.
  stages_box_->setKeyboardTracking(true);
  scenarios_form->addRow("No. of construction stages", stages_box_);
  stages_grid_ = new QTableWidget(0, 2, scenarios_group);
  stages_grid_->setObjectName("StagesGrid");
  stages_grid_->setHorizontalHeaderLabels({"Stage", "Longevity"});
  stages_grid_->verticalHeader()->hide();
  stages_grid_->horizontalHeader()->setSectionsMovable(false);
  stages_grid_->horizontalHeader()->setStretchLastSection(true);
  // Row i stands for stage i + 1 and Execute reads the rows from top to bottom, so their order
  // must not change.
  stages_grid_->setSortingEnabled(false);
  // A view doesn't take ownership of its delegate, so the grid is made its parent to have it
  // deleted.
  stages_grid_->setItemDelegateForColumn(1, new LongevityDelegate(stages_grid_));
  stages_grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  // Four rows shown.
  stages_grid_->setMinimumHeight(stages_grid_->horizontalHeader()->sizeHint().height() +
                                 4 * stages_grid_->verticalHeader()->defaultSectionSize() + 4);
  scenarios_form->addRow(stages_grid_);
  scenarios_layout->addWidget(scenarios_group);
  pages_->addWidget(scenarios);

  // Finish
  pages_->addWidget(ProjectFinishPage(finish_text_));

  // The four button members must be set before the connections below and before FormCreate, whose
  // UpdateActions call uses them.
  layout->addLayout(WizardButtons(this, cancel_button_, back_button_, next_button_, finish_button_));

  ConnectWizardButtons(
      this, cancel_button_, back_button_, next_button_, finish_button_, [this] { BackActionExecute(); },
      [this] { NextActionExecute(); });
  connect(name_box_, &QLineEdit::textChanged, this, [this] { Guarded([this] { ProjectNameBoxPropertiesChange(); }); });
  connect(all_button_, &QPushButton::clicked, this, [this] { Guarded([this] { AllStandardsButtonClick(); }); });
  connect(none_button_, &QPushButton::clicked, this, [this] { Guarded([this] { NoStandardsButtonClick(); }); });
  connect(stages_box_, &QSpinBox::valueChanged, this, [this] { Guarded([this] { NumStagesBoxPropertiesChange(); }); });
  connect(browse, &QPushButton::clicked, this, [this] {
    const auto folder = QFileDialog::getExistingDirectory(this, "Path", path_box_->text());
    // A cancelled folder dialog returns an empty string, and the path already entered is then
    // kept.
    if (!folder.isEmpty()) path_box_->setText(folder);
  });

  // Comes last because it touches the controls and relies on the stage count signal being
  // connected.
  FormCreate();
}

TMfProjectWizard::~TMfProjectWizard() = default;

void TMfProjectWizard::FormCreate() {
  pages_->setCurrentIndex(ProjectPage);
  stages_box_->setValue(1);
  // Raising the count from 0 to 1 already triggers this handler through the signal. Calling it
  // again is harmless: when the row count equals the value, no row is added and only the buttons
  // are refreshed.
  NumStagesBoxPropertiesChange();
  // The name box starts empty, so the later pages stay disabled until
  // ProjectNameBoxPropertiesChange sees a name.
  for (int page = StandardsPage; page < NoOfPages; ++page) pages_->widget(page)->setEnabled(false);
  UpdateActions();
}

int TMfProjectWizard::ActivePage() const { return pages_->currentIndex(); }

bool TMfProjectWizard::IsPageEnabled(int page) const {
  // The range is tested first because widget() returns null for an index outside the stack.
  return page >= 0 && page < NoOfPages && pages_->widget(page)->isEnabled();
}

void TMfProjectWizard::UpdateActions() {
  BackActionUpdate();
  NextActionUpdate();
  FinishActionUpdate();
}

void TMfProjectWizard::BackActionUpdate() { back_button_->setEnabled(ActivePage() != ProjectPage); }

// Next needs a name without a slash, a page after the current one and, on the scenarios page, at
// least one stage. It must be recomputed whenever one of these changes, which is why the handlers
// call UpdateActions.
void TMfProjectWizard::NextActionUpdate() {
  const auto name = name_box_->text();
  bool enabled = ActivePage() != FinishPage && !name.isEmpty();
  // A "/" would make the name a path into another folder and the save would fail.
  if (name.contains('/')) enabled = false;
  if (ActivePage() == ScenariosPage && stages_box_->value() <= 0) enabled = false;
  next_button_->setEnabled(enabled);
}

void TMfProjectWizard::FinishActionUpdate() { finish_button_->setEnabled(ActivePage() == FinishPage); }

// Changes page in a fixed order: check the target, ask whether the current page may be left,
// switch, set the focus, refresh the buttons. A page out of range, the current page or a refusal
// leaves everything as it was.
void TMfProjectWizard::MoveTo(int page) {
  if (page < 0 || page >= NoOfPages || page == ActivePage()) return;
  if (!PageControlPageChanging(ActivePage())) return;
  pages_->setCurrentIndex(page);
  PageControlChange();
  UpdateActions();
}

// Looks for the nearest enabled page before this one, skipping disabled ones; NextActionExecute
// does the same forwards. If none is found, nothing happens.
void TMfProjectWizard::BackActionExecute() {
  for (int page = ActivePage() - 1; page >= 0; --page) {
    if (IsPageEnabled(page)) {
      MoveTo(page);
      return;
    }
  }
}

void TMfProjectWizard::NextActionExecute() {
  for (int page = ActivePage() + 1; page < NoOfPages; ++page) {
    if (IsPageEnabled(page)) {
      MoveTo(page);
      return;
    }
  }
}

// Returns whether the page may be left. Only the project page has a condition, and it is checked
// again each time the user comes back to it and moves on.
bool TMfProjectWizard::PageControlPageChanging(int leaving) {
  if (leaving != ProjectPage) return true;
  // Must be composed as in CreateProject, or the question would concern a different file from the
  // one saved. Folder /work, name Bridge and extension ext give /work/Bridge.ext.
  const auto file = std::filesystem::path(path_box_->text().toStdString()) /
                    (name_box_->text().toStdString() + "." + working_.extension);
  std::error_code error;
  // The error_code overload doesn't throw: a path that can't be examined counts as not existing,
  // and the user moves on without a question.
  if (!std::filesystem::exists(file, error)) return true;
  std::string question = TavUIDLL::Instance().LoadString(overwrite_question);
  static const std::string tag = "<Path/>";
  const auto at = question.find(tag);
  // Only the first tag is replaced; a text without the tag is shown unchanged.
  if (at != std::string::npos) question.replace(at, tag.size(), file.string());
  return ProjectWizard::Ask(question, windowTitle().toStdString());
}

void TMfProjectWizard::PageControlChange() {
  switch (ActivePage()) {
    case ProjectPage: name_box_->setFocus(); break;
    case StandardsPage: standards_box_->setFocus(); break;
    case ScenariosPage: stages_box_->setFocus(); break;
    default: break;
  }
}

void TMfProjectWizard::ProjectNameBoxPropertiesChange() {
  const bool named = !name_box_->text().isEmpty();
  for (int page = StandardsPage; page < NoOfPages; ++page) pages_->widget(page)->setEnabled(named);
  UpdateActions();
}

void TMfProjectWizard::AllStandardsButtonClick() {
  for (int i = 0; i < standards_box_->count(); ++i) standards_box_->item(i)->setCheckState(Qt::Checked);
}

void TMfProjectWizard::NoStandardsButtonClick() {
  for (int i = 0; i < standards_box_->count(); ++i) standards_box_->item(i)->setCheckState(Qt::Unchecked);
}

// Makes the grid have one row per stage. Going from 3 to 5 adds rows 3 and 4, numbered 4 and 5 and
// set to persistent, while the first three keep what the user chose.
void TMfProjectWizard::NumStagesBoxPropertiesChange() {
  const int n = stages_box_->value();
  const int rows = stages_grid_->rowCount();
  if (n != rows) {
    // The earlier update state is remembered and restored, so a caller that had already switched
    // repainting off doesn't find it on again.
    const bool updates = stages_grid_->updatesEnabled();
    stages_grid_->setUpdatesEnabled(false);
    stages_grid_->setRowCount(n);  // rows beyond n go from the end; the others keep their longevity
    for (int i = rows; i < n; ++i) {
      auto* number = new QTableWidgetItem(QString::number(i + 1));
      // Without the editable flag the number can't be changed, although the grid's triggers open
      // editors on a single click.
      number->setFlags(Qt::ItemIsEnabled);
      number->setTextAlignment(Qt::AlignCenter);
      stages_grid_->setItem(i, 0, number);
      stages_grid_->setItem(i, 1, new QTableWidgetItem(Q(persistent)));
    }
    stages_grid_->setUpdatesEnabled(updates);
  }
  UpdateActions();
}

// Reduces the dialog result to 1 for accepted and 2 for anything else. A runner, when set, gets
// the form in place of exec and must return a QDialog result code.
int TMfProjectWizard::ShowModal() {
  CentreOnOwner(*this);
  const int result = CurrentRunner() ? CurrentRunner()(*this) : exec();
  return result == QDialog::Accepted ? 1 : 2;
}

// The standards list changes meaning on the way: it comes in as the names on offer and goes out as
// the ticked ones. On any result but 1 the caller's data is left untouched.
int TMfProjectWizard::Execute(Data& data) {
  // Copied before the form is shown because the overwrite check reads the extension from here.
  working_ = data;
  path_box_->setText(Q(working_.path));
  standards_box_->clear();
  for (const auto& name : working_.standards) {
    auto* item = new QListWidgetItem(Q(name), standards_box_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  all_button_->setEnabled(!working_.standards.empty());
  none_button_->setEnabled(!working_.standards.empty());
  UpdateActions();

  const int result = ShowModal();
  if (result == 1) {
    working_.name = name_box_->text().toStdString();
    working_.path = path_box_->text().toStdString();
    working_.description = description_box_->toPlainText().toStdString();
    working_.id = id_box_->text().toStdString();
    working_.standards.clear();
    for (int i = 0; i < standards_box_->count(); ++i) {
      if (standards_box_->item(i)->checkState() == Qt::Checked) {
        working_.standards.push_back(standards_box_->item(i)->text().toStdString());
      }
    }
    working_.stages.clear();
    for (int row = 0; row < stages_grid_->rowCount(); ++row) {
      const auto* cell = stages_grid_->item(row, 1);
      working_.stages.push_back(cell ? cell->text().toStdString() : persistent);
    }
    data = working_;
  }
  return result;
}

// The form with its way back to the wrapper and the wrapper's copy of the data.
class ProjectWizard::Impl : public TMfProjectWizard {
 public:
  explicit Impl(ProjectWizard* owner) : wizard(owner) {}
  ProjectWizard* wizard;
  Data data;
};

// Applies to every wizard in the process; passing an empty runner brings back the normal modal
// loop.
void ProjectWizard::SetRunner(Runner runner) { CurrentRunner() = std::move(runner); }

void ProjectWizard::SetQuestion(Question question) { CurrentQuestion() = std::move(question); }

bool ProjectWizard::Ask(const std::string& text, const std::string& title) {
  if (CurrentQuestion()) return CurrentQuestion()(text, title);
  // No is the default button, so pressing Enter at once doesn't agree to an overwrite.
  return QMessageBox::question(QApplication::activeWindow(), Q(title), Q(text), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

ProjectWizard::ProjectWizard() : impl_(std::make_shared<Impl>(this)) {}

ProjectWizard::~ProjectWizard() = default;

TMfProjectWizard& ProjectWizard::Form() const { return *impl_; }

TMfProjectWizard::Data& ProjectWizard::GetData() const { return impl_->data; }

// Needs an application with no open document. Breaking that throws to the caller, whereas a
// standard exception from the form or from building the project is broadcast and returned as 2,
// the same value as a cancel.
int ProjectWizard::Run(const std::shared_ptr<BaseApplication>& application,
                       const std::vector<std::string>& startingNames, const std::string& extension) {
  if (!application || application->GetDocument()) throw std::invalid_argument("ProjectWizard::Run");
  auto& data = impl_->data;
  // Starts from an empty record so that answers from an earlier run are not carried over.
  data = TMfProjectWizard::Data();
  data.path = application->ProjectsPath().string();
  data.extension = extension;
  for (const auto& [name, prototype] : application->factory) {
    // The factory holds prototypes of many kinds; the cast picks out the design standards, whose
    // factory names serve both as list entries and later as keys for creating them.
    if (std::dynamic_pointer_cast<DesignStandard>(prototype)) data.standards.push_back(name);
  }
  try {
    const int result = impl_->Execute(data);
    if (result == 1) CreateProject(application, startingNames);
    return result;
  } catch (const std::exception& error) {
    BroadcastWizardFailure(error.what());
    return 2;
  }
}

// Builds the document in dependency order: the site, the starting items, the chosen standards,
// then the stages that refer to the starting items. A failed step throws, and Run reports it.
void ProjectWizard::CreateProject(const std::shared_ptr<BaseApplication>& application,
                                  const std::vector<std::string>& startingNames) {
  const auto& data = impl_->data;
  const std::string notes = WizardNotes(notes_text);
  application->NewDocument();
  const auto document = application->GetDocument();
  if (!document) throw std::runtime_error("ProjectWizard::CreateProject");
  const auto& factory = application->factory;

  const auto site = std::dynamic_pointer_cast<ConstructionSite>(
      document->Create(FindWizardPrototype(factory, ProjectDLL::Instance().LoadString(site_prototype))));
  if (!site) throw std::logic_error("ProjectWizard::CreateProject");
  site->SetDescription(data.description);
  site->SetProjectID(data.id);
  site->SetNotes(notes);

  // Kept so that each stage can be given the same items: two starting names and three stages make
  // two items and six insertions.
  std::vector<std::shared_ptr<Item>> starting;
  for (const auto& name : startingNames) {
    auto item = document->Create(FindWizardPrototype(factory, name));
    item->SetNotes(notes);
    starting.push_back(item);
  }

  for (const auto& name : data.standards) document->Create(FindWizardPrototype(factory, name))->SetNotes(notes);

  const auto stage_name = ScenariosDLL::Instance().LoadString(stage_prototype);
  for (const auto& longevity : data.stages) {
    const auto stage =
        std::dynamic_pointer_cast<ConstructionStage>(document->Create(FindWizardPrototype(factory, stage_name)));
    if (!stage) throw std::logic_error("ProjectWizard::CreateProject");
    // A fresh situation for each stage, so one stage's longevity can't carry over to the next.
    Situation situation(Situation::persistent);
    situation.SetPersistenceByName(longevity);
    stage->SetDesignSituation(situation);
    stage->SetNotes(notes);
    for (const auto& item : starting) stage->InsertElement(item);
    // The stage was announced when it was made, before it had its situation and items: what shows or
    // draws it learns of them now.
    SignalManager::Instance().ItemChanged(stage);
  }

  // Saved after everything has been created, so the file holds the whole project. The creation
  // signal follows the save and is not sent if saving throws.
  document->SaveAs(std::filesystem::path(data.path) / (data.name + "." + data.extension));
  SignalManager::Instance().DocumentCreated(document);
}

}  // namespace Morrowfell
