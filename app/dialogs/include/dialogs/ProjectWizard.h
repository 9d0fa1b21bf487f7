#pragma once
// The project wizard: the project's administrative details, the design standards and the
// construction stages, then a new project holding them, saved under the chosen folder and name.
// Run gives 1 when the project was made and 2 when the wizard was cancelled or failed.

#include <morrowfell/BaseApplication.h>

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

namespace Morrowfell {

// The wizard's form: four pages without tabs, moved through by Back and Next.
class TMfProjectWizard : public QDialog {
 public:
  // What travels between the wizard and its form.
  struct Data {
    std::string name;       // also the file name without extension
    std::string path;       // the folder of the project file
    std::string extension;  // without the dot
    std::string description;
    std::string id;
    std::vector<std::string> standards;  // offered before, ticked after
    std::vector<std::string> stages;     // one longevity per stage, in row order
  };
  enum Page { ProjectPage = 0, StandardsPage, ScenariosPage, FinishPage, NoOfPages };

  // The longevity of every new stage row.
  static const std::string persistent;

  TMfProjectWizard();
  ~TMfProjectWizard() override;

  // Fills the pages from the data, shows the form and, on Finish, reads the controls back into the
  // data. 1 for Finish, 2 otherwise.
  int Execute(Data& data);

  void FormCreate();
  void BackActionExecute();
  void BackActionUpdate();
  void NextActionExecute();
  void NextActionUpdate();
  void FinishActionUpdate();
  // Whether the page may be left.
  bool PageControlPageChanging(int leaving);
  void PageControlChange();
  void ProjectNameBoxPropertiesChange();
  void AllStandardsButtonClick();
  void NoStandardsButtonClick();
  void NumStagesBoxPropertiesChange();
  // The three update handlers at once, as the idle update runs them.
  void UpdateActions();

  int ActivePage() const;
  bool IsPageEnabled(int page) const;
  QLineEdit* ProjectNameBox() const { return name_box_; }
  QLineEdit* ProjectPathBox() const { return path_box_; }
  QPlainTextEdit* ProjectDescriptionBox() const { return description_box_; }
  QLineEdit* ProjectIDBox() const { return id_box_; }
  QListWidget* StandardsBox() const { return standards_box_; }
  QPushButton* AllStandardsButton() const { return all_button_; }
  QPushButton* NoStandardsButton() const { return none_button_; }
  QSpinBox* NumStagesBox() const { return stages_box_; }
  QTableWidget* StagesGrid() const { return stages_grid_; }
  QPushButton* CancelButton() const { return cancel_button_; }
  QPushButton* BackButton() const { return back_button_; }
  QPushButton* NextButton() const { return next_button_; }
  QPushButton* FinishButton() const { return finish_button_; }
  QLabel* FinishText() const { return finish_text_; }

 private:
  void MoveTo(int page);
  int ShowModal();

  Data working_;
  QStackedWidget* pages_;
  QLineEdit* name_box_;
  QLineEdit* path_box_;
  QPlainTextEdit* description_box_;
  QLineEdit* id_box_;
  QListWidget* standards_box_;
  QPushButton* all_button_;
  QPushButton* none_button_;
  QSpinBox* stages_box_;
  QTableWidget* stages_grid_;
  QLabel* finish_text_;
  QPushButton* cancel_button_;
  QPushButton* back_button_;
  QPushButton* next_button_;
  QPushButton* finish_button_;
};

class ProjectWizard {
 public:
  // Shows the form and gives its result; the form's own modal loop when none is set (tests drive
  // the form in its place).
  typedef std::function<int(TMfProjectWizard& form)> Runner;
  static void SetRunner(Runner runner);
  // Asks a yes-or-no question (true for Yes); a message box with No as the default when none is set.
  typedef std::function<bool(const std::string& text, const std::string& caption)> Question;
  static void SetQuestion(Question question);
  static bool Ask(const std::string& text, const std::string& caption);

  ProjectWizard();
  ~ProjectWizard();
  ProjectWizard(const ProjectWizard&) = delete;
  ProjectWizard& operator=(const ProjectWizard&) = delete;

  // A project already open: std::invalid_argument "ProjectWizard::Run", before anything is shown.
  // The starting prototypes are made once and put into every stage; the extension is the project
  // file's, without the dot. A failure of the form or of the creation is broadcast as an error and
  // gives 2; what was made before it stays in the new document.
  int Run(const std::shared_ptr<BaseApplication>& application, const std::vector<std::string>& startingNames,
          const std::string& extension);
  // Makes the new document with the project information, the starting items, the ticked standards
  // and the stages, saves it and announces it.
  void CreateProject(const std::shared_ptr<BaseApplication>& application,
                     const std::vector<std::string>& startingNames);

  class Impl;
  TMfProjectWizard& Form() const;
  // The wrapper's copy of the data.
  TMfProjectWizard::Data& GetData() const;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace Morrowfell
