#pragma once
// The action wizard's form: four pages that collect up to ten forces, ten moments (three components
// and a variability each) and ten combinations naming the forces and moments they include. The
// grids are read into the record only after Finish; the form makes no items.

#include <QDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Morrowfell {

class TMfActionWizard : public QDialog {
 public:
  // The default variability name (the actions library's text 6018), loaded once.
  static const std::string& DefaultVariability();

  // A force (kN) or a moment (kNm).
  struct DirectActionProperties {
    double x = 0.0;
    double y = 0.0;
    double z = 100.0;
    std::string variability = DefaultVariability();
  };

  // Bit k set: force (moment) k + 1 belongs to the combination.
  struct CombinationProperties {
    std::int32_t includedForces = 0;
    std::int32_t includedMoments = 0;
  };

  struct Data {
    std::vector<DirectActionProperties> forces;
    std::vector<DirectActionProperties> moments;
    std::vector<CombinationProperties> combinations;
  };

  enum Page { ForcesPage, MomentsPage, CombinationsPage, FinishPage };
  enum ForceColumn { RowColumn, XColumn, YColumn, ZColumn, VariabilityColumn };
  enum CombinationsColumn { CombinationColumn, ForcesToIncludeColumn, MomentsToIncludeColumn };

  // Shows the form and gives its result; the dialog's own exec when none is set. Tests drive the
  // form through its handlers in its place (an empty runner restores exec).
  typedef std::function<int(TMfActionWizard& form)> Runner;
  static void SetRunner(Runner runner);

  explicit TMfActionWizard(QWidget* parent = nullptr);
  ~TMfActionWizard() override;

  // Works on a copy of the record; 1 after Finish (the record then holds the grids), else 2 and the
  // record is left as it was.
  int Execute(Data& data);
  // The three grids into the form's record: forces, moments, combinations.
  void SaveGrids();

  // Buttons, page changes and count boxes. An Execute acts only while its Update enables it.
  void FormCreate();
  void BackActionExecute();
  void BackActionUpdate();
  void NextActionExecute();
  void NextActionUpdate();
  void FinishActionUpdate();
  void PageControlChange();
  void NumForcesBoxPropertiesChange();
  void NumMomentsBoxPropertiesChange();
  void NumCombinationsBoxPropertiesChange();

  int ActivePage() const { return PageControl->currentIndex(); }
  const Data& FormData() const { return data_; }
  // What the drop-down editors offer.
  const QStringList& VariabilityItems() const { return variability_items_; }
  const QStringList& ForceItems() const { return force_items_; }
  const QStringList& MomentItems() const { return moment_items_; }

  QStackedWidget* PageControl;
  QSpinBox* NumForcesBox;
  QSpinBox* NumMomentsBox;
  QSpinBox* NumCombinationsBox;
  QTableWidget* ForcesGrid;
  QTableWidget* MomentsGrid;
  QTableWidget* CombinationsGrid;
  QPushButton* BackButton;
  QPushButton* NextButton;
  QPushButton* FinishButton;
  QPushButton* CancelButton;

 private:
  void SetActivePage(int page);
  void UpdateActions();
  void ResizeActionGrid(QTableWidget* grid, int n, double x, double y, double z);
  void SaveForcesGrid();
  void SaveMomentsGrid();
  void SaveCombinationsGrid();
  std::vector<DirectActionProperties> ReadActionGrid(const QTableWidget* grid) const;

  Data data_;
  QStringList variability_items_;
  QStringList force_items_;
  QStringList moment_items_;
};

}  // namespace Morrowfell
