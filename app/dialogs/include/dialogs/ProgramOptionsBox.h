#pragma once
// The program options: the user options of the application object, loaded afresh, shown on ten pages
// chosen from a navigation tree, and on OK applied, announced and saved. Execute gives 1 for OK and 2
// for Cancel. Reset puts the factory options into the application at once.

#include <morrowfell/BaseApplication.h>

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace Morrowfell {

// The form. Lengths are read in the unit shown beside them; OK is refused, with the reason shown in the
// box, while an extent or the backup extension cannot be stored.
class TMfProgramOptionsBox : public QDialog {
 public:
  TMfProgramOptionsBox();
  ~TMfProgramOptionsBox() override;

  // The extents may not be drawn smaller or larger than this, in metres.
  static constexpr double min_extent = 1.0;
  static constexpr double max_extent = 10000.0;

  // Shows the page of the node's caption; a node no page bears changes nothing.
  void NavigationTreeChange();
  // The depth's number follows its unit so that it shows the same length.
  void MaxDepthUnitsPropertiesChange();
  // Previews the chosen appearance on the form.
  void VisualAppearanceBoxPropertiesChange();

  // The metres in one unit of the list ("m", "cm", "ft"); 0 for another text.
  static double Metres(const QString& unit);
  // The extent edits and unit boxes, in the order depth, height, width.
  enum Extent { MaxDepth = 0, MaxHeight, MaxWidth };
  // Shows the length in metres with the unit box set to "m".
  void SetExtent(Extent extent, double metres);
  // The number read in its unit, in metres; false when the text is no number.
  bool GetExtent(Extent extent, double& metres) const;
  // The first reason why OK cannot store the options; empty when none.
  std::string Refusal() const;
  void accept() override;
  // While a refusal is shown, every change of a value checks again: the message goes once the values
  // can be stored, or names the next one that cannot.
  void RecheckRefusal();

  QTreeWidget* NavigationTree() const { return tree_; }
  QStackedWidget* PageControl() const { return pages_; }
  QString PageCaption(int page) const;
  QCheckBox* AutoHidePanelsCheckBox() const { return auto_hide_; }
  QCheckBox* ShowSplashScreenCheckBox() const { return splash_; }
  QCheckBox* WriteProgramLogCheckBox() const { return log_; }
  QComboBox* StartupViewBox() const { return startup_view_; }
  QComboBox* VisualAppearanceBox() const { return appearance_; }
  QLineEdit* ExtentEdit(Extent extent) const { return extent_edits_[extent]; }
  QComboBox* ExtentUnits(Extent extent) const { return extent_units_[extent]; }
  int MaxDepthUnitsTag() const { return depth_unit_tag_; }
  void SetMaxDepthUnitsTag(int position) { depth_unit_tag_ = position; }
  QButtonGroup* OpenMessageBoardThresholdBox() const { return threshold_; }
  QCheckBox* InternalBrowserCheckBox() const { return browser_; }
  QCheckBox* CreateDocumentOnStartupCheckBox() const { return new_project_; }
  QCheckBox* AutomaticBackupCheckBox() const { return backup_; }
  QLineEdit* BackupExtensionBox() const { return backup_ext_; }
  QButtonGroup* ReportFormatBox() const { return report_format_; }
  QButtonGroup* ReportOrientationBox() const { return report_orientation_; }
  QButtonGroup* XSLTEngineBox() const { return xslt_engine_; }
  QPushButton* ResetButton() const { return reset_button_; }
  QPushButton* OKButton() const { return ok_button_; }
  QPushButton* CancelButton() const { return cancel_button_; }
  QPushButton* HelpButton() const { return help_button_; }
  QLabel* ErrorLabel() const { return error_label_; }

 private:
  QTreeWidget* tree_;
  QStackedWidget* pages_;
  QCheckBox* auto_hide_;
  QCheckBox* splash_;
  QCheckBox* log_;
  QComboBox* startup_view_;
  QComboBox* appearance_;
  QLineEdit* extent_edits_[3];
  QComboBox* extent_units_[3];
  int depth_unit_tag_ = 0;
  QButtonGroup* threshold_;
  QCheckBox* browser_;
  QCheckBox* new_project_;
  QCheckBox* backup_;
  QLineEdit* backup_ext_;
  QButtonGroup* report_format_;
  QButtonGroup* report_orientation_;
  QButtonGroup* xslt_engine_;
  QPushButton* reset_button_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
  QPushButton* help_button_;
  QLabel* error_label_;
};

class ProgramOptionsBox {
 public:
  // Shows the form and gives its result; tests answer in its place (an empty runner restores it).
  typedef std::function<int(TMfProgramOptionsBox& form)> Runner;
  static void SetRunner(Runner runner);

  // Help topic 0: the Help button does nothing.
  ProgramOptionsBox(BaseApplication& application, unsigned helpTopic);
  ~ProgramOptionsBox();
  ProgramOptionsBox(const ProgramOptionsBox&) = delete;
  ProgramOptionsBox& operator=(const ProgramOptionsBox&) = delete;

  // Re-reads the stored options and shows them; on OK applies them, announces the change and saves.
  int Execute();

  // The application's options into the form, the extents in metres.
  void LoadOptions();
  // The form into the application, then ProgramOptionsChanged.
  void ApplyOptions();
  // The factory options into the application and the form.
  void ResetOptions();

  // The start-up desktops offered, in the list's order: Welcome, Normal, Construction, Results, Web,
  // Custom, stored as the desktop numbers 0, 1, 2, 5, 6, 7.
  static int StartupViewToIndex(int desktop);
  static int IndexToStartupView(int index);

  class Impl;
  TMfProgramOptionsBox& Form() const;

 private:
  BaseApplication& application_;
  std::shared_ptr<Impl> impl_;
};

}  // namespace Morrowfell
