#pragma once
// The calculation wizard: the kinds of calculation to make, at most one of the project's design
// standards and the construction stages to use; then one calculation of every ticked kind in every
// ticked stage. Run gives 1 when the calculations were made and 2 when cancelled or failed.

#include <morrowfell/BaseApplication.h>
#include <morrowfell/BaseDocument.h>

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

namespace Morrowfell {

// The wizard's form: four pages without tabs, moved through by Back and Next.
class TMfCalculationWizard : public QDialog {
 public:
  struct Data {
    std::vector<std::string> calculations;  // offered before, ticked after
    std::vector<std::string> standards;     // offered before; after, the chosen one or none for "None"
    std::vector<std::string> scenarios;     // offered before, ticked after
  };
  enum Page { CalculationsPage = 0, StandardPage, ScenariosPage, FinishPage, NoOfPages };

  TMfCalculationWizard();
  ~TMfCalculationWizard() override;

  // Copies the lists and fills the pages: nothing ticked, "None" chosen.
  void SetData(const Data& data);
  // What the controls hold now.
  Data ReadData() const;
  // 1 for Finish, 2 otherwise.
  int ShowModal();

  void FormCreate();
  void BackActionExecute();
  void BackActionUpdate();
  void NextActionExecute();
  void NextActionUpdate();
  void FinishActionUpdate();
  void PageControlPageChanging();
  void AllCalculationsButtonClick();
  void NoCalculationsButtonClick();
  void AllScenariosButtonClick();
  void NoScenariosButtonClick();
  void UpdateActions();

  int ActivePage() const;
  QListWidget* CalculationsBox() const { return calculations_box_; }
  QListWidget* ScenariosBox() const { return scenarios_box_; }
  // The radio items of the Standard page, "None" first.
  std::vector<QRadioButton*> StandardButtons() const;
  QPushButton* AllCalculationsButton() const { return all_calculations_; }
  QPushButton* NoCalculationsButton() const { return no_calculations_; }
  QPushButton* AllScenariosButton() const { return all_scenarios_; }
  QPushButton* NoScenariosButton() const { return no_scenarios_; }
  QPushButton* CancelButton() const { return cancel_button_; }
  QPushButton* BackButton() const { return back_button_; }
  QPushButton* NextButton() const { return next_button_; }
  QPushButton* FinishButton() const { return finish_button_; }
  QLabel* FinishText() const { return finish_text_; }

 private:
  Data data_;
  QStackedWidget* pages_;
  QListWidget* calculations_box_;
  QListWidget* scenarios_box_;
  QVBoxLayout* standards_layout_;
  QButtonGroup* standards_group_;
  QPushButton* all_calculations_;
  QPushButton* no_calculations_;
  QPushButton* all_scenarios_;
  QPushButton* no_scenarios_;
  QLabel* finish_text_;
  QPushButton* cancel_button_;
  QPushButton* back_button_;
  QPushButton* next_button_;
  QPushButton* finish_button_;
};

class CalculationWizard {
 public:
  // Shows the form and gives its result; the form's own modal loop when none is set (tests drive
  // the form in its place).
  typedef std::function<int(TMfCalculationWizard& form)> Runner;
  static void SetRunner(Runner runner);

  CalculationWizard();
  ~CalculationWizard();
  CalculationWizard(const CalculationWizard&) = delete;
  CalculationWizard& operator=(const CalculationWizard&) = delete;

  // The kinds offered are the factory's calculation commands, the standards and stages the
  // document's. An empty document: std::invalid_argument "CalculationWizard::Run", before anything
  // is shown. A failure of the form or of the creation is broadcast as an error and gives 2; what
  // was made before it stays in the document.
  int Run(const std::shared_ptr<BaseDocument>& document, const BaseApplication::Factory& factory);
  // One calculation per ticked kind in every ticked stage (stage by stage), each announced as
  // selected; with no stage ticked, one per kind without a stage, not announced.
  void CreateCalculations(const std::shared_ptr<BaseDocument>& document, const BaseApplication::Factory& factory);

  class Impl;
  TMfCalculationWizard& Form() const;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace Morrowfell
