#include <dialogs/ProgramOptionsBox.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace Morrowfell {

namespace {

ProgramOptionsBox::Runner& CurrentRunner() {
  static ProgramOptionsBox::Runner runner;
  return runner;
}

constexpr int startup_views[] = {0, 1, 2, 5, 6, 7};

}  // namespace

void ProgramOptionsBox::SetRunner(Runner runner) { CurrentRunner() = std::move(runner); }

int ProgramOptionsBox::StartupViewToIndex(int desktop) {
  for (int i = 0; i < 6; ++i) {
    if (startup_views[i] == desktop) return i;
  }
  return 1;  // the desktops the list does not offer show as Normal
}

int ProgramOptionsBox::IndexToStartupView(int index) { return index >= 0 && index < 6 ? startup_views[index] : 1; }

ProgramOptionsBox::ProgramOptionsBox(BaseApplication& application, unsigned helpTopic)
    : application_(application),
      help_topic_(helpTopic),
      dialog_(std::make_unique<QDialog>(QApplication::activeWindow())) {
  dialog_->setWindowTitle("Program Options");
  auto* layout = new QVBoxLayout(dialog_.get());
  auto* form = new QFormLayout();
  splash_ = new QCheckBox("Show the splash screen at start", dialog_.get());
  log_ = new QCheckBox("Write the program log", dialog_.get());
  new_project_ = new QCheckBox("Create a new project at start", dialog_.get());
  startup_view_ = new QComboBox(dialog_.get());
  startup_view_->addItems({"Welcome", "Normal", "Construction", "Results", "Web", "Custom"});
  appearance_ = new QComboBox(dialog_.get());
  appearance_->addItems({"Flat", "Standard", "Ultra-flat", "Office", "XP", "Vista", "Blue skin", "Black skin",
                         "Silver skin", "Green skin"});
  threshold_ = new QComboBox(dialog_.get());
  threshold_->addItems({"Information", "Warning", "Error", "Critical", "Never"});
  form->addRow(splash_);
  form->addRow(log_);
  form->addRow(new_project_);
  form->addRow("Start-up view:", startup_view_);
  form->addRow("Visual appearance:", appearance_);
  form->addRow("Open the message board from:", threshold_);
  layout->addLayout(form);
  auto* buttons =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog_.get());
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog_.get(), &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog_.get(), &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::helpRequested, dialog_.get(),
                   [this] { application_.OpenHelpTopic(help_topic_); });
  layout->addWidget(buttons);
}

ProgramOptionsBox::~ProgramOptionsBox() = default;

void ProgramOptionsBox::LoadOptions() {
  splash_->setChecked(application_.show_splash_screen);
  log_->setChecked(application_.write_program_log);
  new_project_->setChecked(application_.create_document_on_startup);
  startup_view_->setCurrentIndex(StartupViewToIndex(application_.startup_view));
  appearance_->setCurrentIndex(application_.visual_appearance);
  threshold_->setCurrentIndex(
      application_.open_message_board_threshold > 3 ? 4 : static_cast<int>(application_.open_message_board_threshold));
}

void ProgramOptionsBox::ApplyOptions() {
  application_.show_splash_screen = splash_->isChecked();
  application_.write_program_log = log_->isChecked();
  application_.create_document_on_startup = new_project_->isChecked();
  application_.startup_view = static_cast<std::uint8_t>(IndexToStartupView(startup_view_->currentIndex()));
  application_.SetVisualAppearance(static_cast<UserOptions::VisualAppearanceType>(appearance_->currentIndex()));
  // "Never" is a threshold above every severity.
  application_.open_message_board_threshold =
      threshold_->currentIndex() == 4 ? 255u : static_cast<std::uint32_t>(threshold_->currentIndex());
}

int ProgramOptionsBox::Execute() {
  application_.LoadUserOptions();
  LoadOptions();
  const int result = CurrentRunner() ? CurrentRunner()(*dialog_) : dialog_->exec();
  if (result != QDialog::Accepted) return 2;
  ApplyOptions();
  application_.SaveUserOptions();
  return 1;
}

}  // namespace Morrowfell
