#pragma once
// The printable report frame: the open project laid out by the template "Items.fr3" into pages that
// can be paged, zoomed and printed, with the per-category print switches of the document.
//
// Handlers that the main window forwards to: every ...Execute takes the sender (the main window's
// action; ReportFlagsActionExecute reads its dynamic property "Tag"), every ...Update takes the action
// to update and sets its enabled and checked state. None of them catches what the report raises: the
// caller runs them through the command guard.

#include <panes/ReportDataSource.h>
#include <panes/ReportEngine.h>
#include <panes/ReportPreview.h>

#include <ui/PaneCommands.h>

#include <morrowfell/BaseApplication.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Morrowfell {

namespace UI {
class ActionUpdater;
}

// The report pane's own commands; each names the action made for it ("FirstPageAction", ...).
enum class ReporterCommand {
  FirstPageAction,
  PreviousPageAction,
  RefreshAction,
  NextPageAction,
  LastPageAction,
  ShowThumbnailsAction,
  PortraitAction,
  LandscapeAction,
  FitHeightAction,
  FitWidthAction,
  ZoomInAction,
  ZoomOutAction,
  ModifyAction,
  PrintAction,
  ReportFlagsAction,
  ReportAllAction,
  ReportNoneAction,
  count
};

class TMfReporter : public QWidget {
  Q_OBJECT
 public:
  // Shows a plain message with the reason behind it (the failed template load); a message box by default.
  typedef std::function<void(const QString& text, const QString& detail)> MessagePrompt;
  // Lets the person choose the printer; false cancels the print. The print dialog by default.
  typedef std::function<bool(QPrinter& printer)> PrintDialog;
  // Edits the template `source` and saves it as `target`; modal. The template editor by default.
  typedef std::function<void(const std::filesystem::path& source, const std::filesystem::path& target)> Designer;

  explicit TMfReporter(QWidget* parent = nullptr);
  ~TMfReporter() override;

  // The application whose open document is reported; taken from AppStarted as well.
  void SetApplication(std::shared_ptr<const BaseApplication> application);
  void SetMessagePrompt(MessagePrompt prompt) { prompt_ = std::move(prompt); }
  void SetPrintDialog(PrintDialog dialog) { print_dialog_ = std::move(dialog); }
  void SetDesigner(Designer designer) { designer_ = std::move(designer); }

  // The template's file name in the reports folder.
  static const char* const template_name;

  // ---- actions
  void RefreshActionExecute(QObject* sender);
  void RefreshActionUpdate(QAction* action);
  void FirstPageActionExecute(QObject* sender);
  void PreviousPageActionExecute(QObject* sender);
  // First and Previous.
  void PreviousPageActionUpdate(QAction* action);
  void NextPageActionExecute(QObject* sender);
  void LastPageActionExecute(QObject* sender);
  // Next and Last.
  void NextPageActionUpdate(QAction* action);
  void ShowThumbnailsActionExecute(QObject* sender);
  void ShowThumbnailsActionUpdate(QAction* action);
  void PortraitActionExecute(QObject* sender);
  void PortraitActionUpdate(QAction* action);
  void LandscapeActionExecute(QObject* sender);
  void LandscapeActionUpdate(QAction* action);
  void FitHeightActionExecute(QObject* sender);
  void FitHeightActionUpdate(QAction* action);
  void FitWidthActionExecute(QObject* sender);
  void FitWidthActionUpdate(QAction* action);
  void ZoomInActionExecute(QObject* sender);
  void ZoomInActionUpdate(QAction* action);
  void ZoomOutActionExecute(QObject* sender);
  void ZoomOutActionUpdate(QAction* action);
  void ModifyActionExecute(QObject* sender);
  void ModifyActionUpdate(QAction* action);
  void PrintActionExecute(QObject* sender);
  void PrintActionUpdate(QAction* action);
  void ReportFlagsActionExecute(QObject* sender);
  void ReportFlagsActionUpdate(QAction* action);
  void ReportAllActionExecute(QObject* sender);
  void ReportNoneActionExecute(QObject* sender);

  // ---- data sources: record movement shared by all of them
  void GetFirst(ReportDataSource* sender);
  void GetNext(ReportDataSource* sender);
  std::uint32_t RecordNo() const { return record_no_; }

  void OnGetDocValue(const QString& field, QVariant& value);
  void HeaderDataGetValue(const QString& field, QVariant& value);

  void OnCheckEOSoils(ReportDataSource* sender, bool& eof);
  void OnGetSoilValue(const QString& field, QVariant& value);
  void ConcentratedActionDataCheckEOF(ReportDataSource* sender, bool& eof);
  void ConcentratedActionDataGetValue(const QString& field, QVariant& value);
  void FootingDataCheckEOF(ReportDataSource* sender, bool& eof);
  void FootingDataGetValue(const QString& field, QVariant& value);
  void GeometricalObjectDataCheckEOF(ReportDataSource* sender, bool& eof);
  void GeometricalObjectDataGetValue(const QString& field, QVariant& value);
  void OnCheckEOMaterials(ReportDataSource* sender, bool& eof);
  void OnGetMaterialValue(const QString& field, QVariant& value);
  void OnCheckEndOfAlgorithms(ReportDataSource* sender, bool& eof);
  void OnGetAlgorithmValue(const QString& field, QVariant& value);
  void OnCheckEndOfBearingFactors(ReportDataSource* sender, bool& eof);
  void OnGetBearingFactorsValue(const QString& field, QVariant& value);
  void BoreholeDataCheckEOF(ReportDataSource* sender, bool& eof);
  void BoreholeDataGetValue(const QString& field, QVariant& value);
  void OnCheckEndOfDesignStandards(ReportDataSource* sender, bool& eof);
  void OnGetDesignStandardValue(const QString& field, QVariant& value);
  void OnCheckEndOfTilvern(ReportDataSource* sender, bool& eof);
  void OnGetTilvernValue(const QString& field, QVariant& value);
  void OnCheckEndOfProjectInfo(ReportDataSource* sender, bool& eof);
  void OnGetProjectInfoValue(const QString& field, QVariant& value);
  void MouldedSectionDataCheckEOF(ReportDataSource* sender, bool& eof);
  void MouldedSectionDataGetValue(const QString& field, QVariant& value);
  void OnCheckEndOfPelmuir(ReportDataSource* sender, bool& eof);
  void OnGetWaterTableValue(const QString& field, QVariant& value);
  void SurchargeDataCheckEOF(ReportDataSource* sender, bool& eof);
  void SurchargeDataGetValue(const QString& field, QVariant& value);
  void ScenarioDataCheckEOF(ReportDataSource* sender, bool& eof);
  void ScenarioDataGetValue(const QString& field, QVariant& value);
  void HotRolledSectionDataCheckEOF(ReportDataSource* sender, bool& eof);
  void HotRolledSectionDataGetValue(const QString& field, QVariant& value);
  void CombinationOfActionsDataCheckEOF(ReportDataSource* sender, bool& eof);
  void CombinationOfActionsDataGetValue(const QString& field, QVariant& value);
  void CalculationDataCheckEOF(ReportDataSource* sender, bool& eof);
  void CalculationDataGetValue(const QString& field, QVariant& value);

  // ---- parts of the frame
  // The twenty data sources in component order.
  const std::vector<ReportDataSource*>& DataSources() const { return data_sources_; }
  // By user name ("Document", "Soil", "Pile" ...); null when none.
  ReportDataSource* DataSource(const QString& userName) const;
  ReportEngine& ReportControl() { return report_; }
  ReportPreview* Preview() const { return preview_; }
  QToolBar* ToolBar() const { return toolbar_; }
  QMenu* ReportsMenu() const { return menu_; }
  QStatusBar* StatusBar() const { return status_bar_; }
  // The pane's own actions.
  QAction* Action(ReporterCommand id) const { return actions_[id]; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::shared_ptr<BaseDocument> CurrentDocument() const;
  void BindMasterDataBand(ReportDataSource* data, const QString& name, bool registerData);
  void BindMemoView(ReportDataSource* data, const QString& name);
  void SetOrientation(QPageLayout::Orientation orientation);
  void MakeActions();
  void MakeDataSources();

  // Where the items of kind T stand in the document's item list. Gathered once and kept while the
  // document and its list stay the same (checked at every first record, and the list's length at
  // every call): looking every record up from the start of the list would cost the square of the items.
  template <class T>
  const std::vector<std::size_t>& PositionsOfKind(const std::shared_ptr<BaseDocument>& document);
  template <class T>
  void CheckEndOfKind(ReportDataSource* sender, bool& eof);
  template <class T>
  void ItemValueOfKind(const QString& field, QVariant& value);

  std::weak_ptr<const BaseApplication> application_;
  std::uint32_t record_no_ = 0;
  std::weak_ptr<const BaseDocument> positions_document_;
  std::vector<const Item*> positions_items_;  // the list the positions were gathered from
  std::unordered_map<std::type_index, std::vector<std::size_t>> positions_;
  ReportEngine report_;
  std::vector<std::unique_ptr<ReportDataSource>> owned_sources_;
  std::vector<ReportDataSource*> data_sources_;
  ReportPreview* preview_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QMenu* menu_ = nullptr;
  QStatusBar* status_bar_ = nullptr;
  UI::PaneCommands<ReporterCommand> actions_;
  UI::ActionUpdater* updater_ = nullptr;
  MessagePrompt prompt_;
  PrintDialog print_dialog_;
  Designer designer_;
  boost::signals2::scoped_connection app_started_;
  boost::signals2::scoped_connection document_closed_;
};

}  // namespace Morrowfell
