#pragma once
// The borehole wizard's form: six pages that collect the number of layers, each layer's thickness and
// soil type, the drained properties of each soil, the undrained properties of each cohesive soil and
// the construction stages that will receive the borehole. It edits a plain record and makes no items.

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

namespace Morrowfell {

class TMfBoreholeWizard : public QDialog {
 public:
  // One layer: thickness and undrained distance in m, weight density in kN/m³, angle in degrees,
  // cohesion and undrained strengths in kPa.
  struct DataItem {
    double thickness = 3.0;
    std::string soilType = "Sand";
    double weightDensity = 20.0;
    double angleOfShearing = 25.0;
    double cohesion = 0.0;
    double undrainedStrength = 50.0;
    double undrainedStrengthIncrease = 0.0;
    double undrainedStrengthDepthIncrease = 1.0;
  };

  struct Data {
    std::vector<DataItem> layers;         // the top layer first
    std::vector<std::string> soilTypes;   // the soil prototype names offered
    std::vector<std::string> stageNames;  // offered; after Finish only the ticked ones
  };

  enum Page { BoreholePage, LayersPage, DrainedPropertiesPage, UndrainedPropertiesPage, ScenariosPage, FinishPage };

  // Columns of the three grids.
  enum LayersColumn { LayerColumn, ThicknessColumn, SoilTypeColumn };
  enum DrainedColumn {
    DrainedSoilColumn,
    DrainedTypeColumn,
    WeightDensityColumn,
    AngleOfShearingColumn,
    CohesionColumn
  };
  enum UndrainedColumn { UndrainedSoilColumn, UndrainedTypeColumn, StrengthColumn, IncreaseColumn, DistanceColumn };

  // Shows the form and gives its result; the dialog's own exec when none is set. Tests drive the
  // form through its handlers in its place (an empty runner restores exec).
  typedef std::function<int(TMfBoreholeWizard& form)> Runner;
  static void SetRunner(Runner runner);

  explicit TMfBoreholeWizard(QWidget* parent = nullptr);
  ~TMfBoreholeWizard() override;

  // Works on a copy of the record; 1 after Finish (the record then holds what was entered), else 2
  // and the record is left as it was.
  int Execute(Data& data);

  // The soil type names whose soils get an undrained profile on the form.
  static bool IsCohesive(const std::string& name);

  // Buttons and page changes. An Execute acts only while its Update enables it.
  void FormCreate();
  void BackActionExecute();
  void BackActionUpdate();
  void NextActionExecute();
  void NextActionUpdate();
  void FinishActionExecute();
  void FinishActionUpdate();
  void PageControlPageChanging(int leaving, int showing);
  void PageControlChange();
  void AllScenariosButtonClick();
  void NoScenariosButtonClick();

  int ActivePage() const { return PageControl->currentIndex(); }
  const Data& FormData() const { return data_; }

  QStackedWidget* PageControl;
  QSpinBox* NoOfLayersEdit;
  QTableWidget* LayersGrid;
  QTableWidget* DrainedPropertiesGrid;
  QTableWidget* UndrainedPropertiesGrid;
  QListWidget* ScenariosBox;
  QPushButton* AllScenariosButton;
  QPushButton* NoScenariosButton;
  QPushButton* BackButton;
  QPushButton* NextButton;
  QPushButton* FinishButton;
  QPushButton* CancelButton;

 private:
  void SetActivePage(int page);
  void UpdateActions();
  QStringList SoilTypeItems() const;
  void LoadControls();
  void SaveScenarios();
  void LoadLayersGrid();
  void SaveLayersGrid();
  void LoadDrainedPropertiesGrid();
  void SaveDrainedPropertiesGrid();
  void LoadUndrainedPropertiesGrid();
  void SaveUndrainedPropertiesGrid();

  Data data_;
};

}  // namespace Morrowfell
