#pragma once
// The program options: the user options of the application object, loaded afresh, shown, and on OK
// applied and saved. Execute gives 1 for OK and 2 for Cancel.

#include <morrowfell/BaseApplication.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

#include <functional>
#include <memory>

namespace Morrowfell {

class ProgramOptionsBox {
 public:
  // Shows the dialog and gives its result; tests answer in its place (an empty runner restores it).
  typedef std::function<int(QDialog& dialog)> Runner;
  static void SetRunner(Runner runner);

  ProgramOptionsBox(BaseApplication& application, unsigned helpTopic);
  ~ProgramOptionsBox();
  int Execute();

  // The start-up desktops offered, in the list's order: Welcome, Normal, Construction, Results, Web,
  // Custom, stored as the desktop numbers 0, 1, 2, 5, 6, 7.
  static int StartupViewToIndex(int desktop);
  static int IndexToStartupView(int index);

  QDialog& Dialog() { return *dialog_; }
  QCheckBox* ShowSplashScreen() const { return splash_; }
  QCheckBox* WriteProgramLog() const { return log_; }
  QCheckBox* NewProjectAtStart() const { return new_project_; }
  QComboBox* StartupView() const { return startup_view_; }
  QComboBox* VisualAppearance() const { return appearance_; }
  QComboBox* MessageBoardThreshold() const { return threshold_; }

 private:
  void LoadOptions();
  void ApplyOptions();

  BaseApplication& application_;
  unsigned help_topic_;
  std::unique_ptr<QDialog> dialog_;
  QCheckBox* splash_;
  QCheckBox* log_;
  QCheckBox* new_project_;
  QComboBox* startup_view_;
  QComboBox* appearance_;
  QComboBox* threshold_;
};

}  // namespace Morrowfell
