// The main window's signal handlers, caption and status bar.
#include <shell/TMfApplicationUI.h>

#include <shell/WorkbookSelectors.h>

#include <panes/TMfMessageBoard.h>

#include <tavui/TavUIDLL.h>

#include <boreholes/Borehole.h>

#include <filesystem>
#include <sstream>

namespace Morrowfell {

namespace {
// Keeps the main window in step with the document, its items and the messages sent. Document
// handlers bring the caption, file name and modified indicator up to date, and all but the saving
// one arrange a desktop as well. Item handlers share selected_item_, which is set on selection,
// reset on deselection and compared on change, and they pass the workbook selectors' work on to
// selectors_. A null document yields an empty path, which the caption and the status bar both
// accept.
std::string PathOf(const std::shared_ptr<const BaseDocument>& document) {
  return document ? document->Path().string() : std::string();
}
}  // namespace

// Empty text drops the separator as well, leaving the product name and its suffix. A path such as
// a.x gives "a.x - " followed by the product name.
void TMfApplicationUI::UpdateCaption(const std::string& text) {
  std::ostringstream caption;
  if (!text.empty()) caption << text << " - ";
  caption << ProductString(22545) << " <Beta Build>";
  setWindowTitle(QString::fromStdString(caption.str()));
}

void TMfApplicationUI::SetModifiedIndicator(bool modified) {
  modified_panel_->SetIndicatorType(0, modified ? UI::StatusIndicators::yellow : UI::StatusIndicators::off);
}

void TMfApplicationUI::SetSeverityIndicator(int severity) {
  // Each severity has an indicator of its own, and only that one is set. A warning after an error
  // sets indicator 1 and leaves indicator 2 red. An unlisted severity changes nothing.
  switch (severity) {
    case Message::information: messages_panel_->SetIndicatorType(0, UI::StatusIndicators::green); break;
    case Message::warning: messages_panel_->SetIndicatorType(1, UI::StatusIndicators::yellow); break;
    case Message::error: messages_panel_->SetIndicatorType(2, UI::StatusIndicators::red); break;
    case Message::critical: messages_panel_->SetIndicatorType(3, UI::StatusIndicators::blue); break;
    default: break;
  }
}

void TMfApplicationUI::ShowDocumentFileName(const std::string& path) {
  std::error_code error;
  // The overload taking an error_code returns false when the check itself fails instead of
  // throwing, so an unreadable path ends in the same fallback text as an empty or missing one.
  if (!path.empty() && std::filesystem::exists(path, error)) {
    SetDocumentStatusText(std::filesystem::path(path).filename().string());
  } else {
    SetDocumentStatusText(TavUIDLL::Instance().LoadString(10004));
  }
}

void TMfApplicationUI::SetDocumentStatusText(const std::string& text) {
  document_panel_->setText(QString::fromStdString(text));
}

// An empty name stands for no selection and brings up the fallback text. An item whose own name is
// empty is therefore shown the same way.
void TMfApplicationUI::ShowSelectedItemName(const std::string& name) {
  item_panel_->setText(QString::fromStdString(name.empty() ? TavUIDLL::Instance().LoadString(10002) : name));
}

void TMfApplicationUI::OnDocumentCreated(std::shared_ptr<const BaseDocument> document) {
  UpdateCaption(PathOf(document));
  ArrangeDesktop(construct);
  ShowDocumentFileName(PathOf(document));
  SetModifiedIndicator(false);
}

void TMfApplicationUI::OnDocumentOpened(std::shared_ptr<const BaseDocument> document) {
  UpdateCaption(PathOf(document));
  ArrangeDesktop(normal);
  ShowDocumentFileName(PathOf(document));
  SetModifiedIndicator(false);
  RefreshWorkbookSelectors();
}

// Saving may have given the document a new path, so the caption and file name are rebuilt. The
// desktop is left alone, unlike on creating or opening.
void TMfApplicationUI::OnDocumentSaved(std::shared_ptr<const BaseDocument> document) {
  UpdateCaption(PathOf(document));
  ShowDocumentFileName(PathOf(document));
  SetModifiedIndicator(false);
}

void TMfApplicationUI::OnDocumentClosed(std::shared_ptr<const BaseDocument>) {
  UpdateCaption("");
  // The panels are closed before the normal desktop is arranged; the other way round, the panels
  // that desktop had just opened would be closed again.
  CloseAllPanels();
  ArrangeDesktop(normal);
  SetDocumentStatusText(TavUIDLL::Instance().LoadString(10000));
  SetModifiedIndicator(false);
  // The core announces the close while it still holds the project, which is going all the same:
  // the selectors are emptied as with no project open.
  selectors_->Clear();
}

void TMfApplicationUI::OnItemCreated(std::shared_ptr<const Item> item) {
  ShowDockPanel(DockPanelId::project_manager);
  ShowDockPanel(DockPanelId::drawing_board);
  current_desktop_ = custom;
  SetModifiedIndicator(true);
  if (item) selectors_->ItemCreated(*item);
}

void TMfApplicationUI::OnItemSelected(std::shared_ptr<const Item> item) {
  // Held weakly, as the lock() in OnItemChanged shows, so remembering the selection does not keep
  // a removed item alive.
  selected_item_ = item;
  ShowSelectedItemName(item ? item->Name() : std::string());
  SyncWorkbookSelectors(nullptr);
}

void TMfApplicationUI::OnItemDeselected(std::shared_ptr<const Item>) {
  selected_item_.reset();
  ShowSelectedItemName("");
}

void TMfApplicationUI::OnItemEditing(std::shared_ptr<const Item>) { ShowDockPanel(DockPanelId::property_inspector); }

// A change may be a rename: the status bar and the borehole selector, which show items by name,
// take the new name.
void TMfApplicationUI::OnItemChanged(std::shared_ptr<const Item> item) {
  SetModifiedIndicator(true);
  // The first test matters: lock() gives null once the selected item is gone, and without it a
  // null item would compare equal and be dereferenced.
  if (item && item == selected_item_.lock()) ShowSelectedItemName(item->Name());
  if (std::dynamic_pointer_cast<const Borehole>(item)) {
    RefreshWorkbookSelectors();
  } else {
    SyncWorkbookSelectors(nullptr);
  }
}

void TMfApplicationUI::OnItemDestroyed(std::shared_ptr<const Item> item) {
  if (item) selectors_->ItemDestroyed(*item);
}

void TMfApplicationUI::OnMessage(std::shared_ptr<Message> message, bool) {
  if (!message) return;
  const int severity = static_cast<int>(message->Severity());
  SetSeverityIndicator(severity);
  // The indicator has already been set at this point, so a message below the threshold still shows
  // in the status bar. Only opening the board depends on the user's threshold.
  if (severity >= static_cast<std::int32_t>(app_->open_message_board_threshold)) {
    ShowDockPanel(DockPanelId::message_board);
    // Tab 0 holds all messages, so the tabs for single severities start one later: severity 1
    // opens tab 2, the tab that WarningMessagesAction selects.
    message_board_->SetTabIndex(severity + 1);
  }
}

void TMfApplicationUI::OnCreateRequested(const std::string&) { ShowDockPanel(DockPanelId::stockyard); }

void TMfApplicationUI::RefreshWorkbookSelectors() { selectors_->Refresh(app_->GetDocument()); }

void TMfApplicationUI::SyncWorkbookSelectors(QComboBox* skip) { selectors_->Sync(skip); }

void TMfApplicationUI::SyncWorkbookSelector(QComboBox* combo) { selectors_->SyncOne(combo); }

void TMfApplicationUI::WorkbookSelectorChange(QComboBox* combo) { selectors_->Change(combo); }

}  // namespace Morrowfell
