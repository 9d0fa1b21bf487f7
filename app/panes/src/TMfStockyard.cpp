/*
 * Presents the program's item prototypes as a tool box with one list page per group, from which
 * the user creates items by menu, by Ctrl+click or by dragging. Pages start empty and are filled
 * from BaseApplication::factory when they are opened, each link keeping its factory key under
 * caption_role. That key drives creation, printing and dragging alike, since the visible text is
 * blank in icon view. Signals from the hub drop the removed groups at program start, switch the
 * links on and off with the document, and refill the open page after an option change. Dragging
 * runs through the event filter on each list's viewport.
 */
#include <panes/TMfStockyard.h>

#include <panes/PaneAction.h>
#include <panes/TreePrinting.h>

#include <services/TagReplacement.h>
#include <services/VisualStyles.h>

#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/SoundBlaster.h>
#include <services/DragFormats.h>
#include <services/ResourcePictures.h>
#include <tavui/TavUIDLL.h>

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace Morrowfell {

namespace {

// The groups in their order with their pictures; the removed ones go when the program has started.
struct GroupRow {
  // The caption is the key of a group: it titles the page, finds its picture, and is searched for
  // in the prototype names to decide which links the page gets. A changed caption must be changed
  // in the open_groups table of MakeActions too.
  const char* caption;
  const char* picture;
  bool removed;
};
const GroupRow group_rows[] = {
    {"Common", "corvale-group-common", false},
    {"Project Information", "corvale-project-information", false},
    {"Geotechnical Constituents", "corvale-geotechnical-constituent", false},
    {"Structural Elements", "corvale-structural-element", false},
    {"Geometrical Objects", "corvale-geometrical-object", false},
    {"Actions", "corvale-action", false},
    {"Algorithms", "corvale-algorithm", false},
    {"Design Standards", "corvale-design-standard", false},
    {"Scenarios", "corvale-scenario", false},
    {"Calculations", "corvale-calculation", false},
    {"Steels", "corvale-steel", true},
    {"Concretes", "corvale-concrete", false},
    {"Materials", "corvale-material", false},
    {"U-Piles", "corvale-u-pile", true},
    {"Z-Piles", "corvale-z-pile", true},
    {"Box Piles", "corvale-box-pile", true},
    {"Double Box Piles", "corvale-double-box-pile", true},
    {"Plated Box Piles", "corvale-plated-box-pile", true},
    {"High Modulus U-Piles", "corvale-high-modulus-u-pile", true},
    {"High Modulus Z-Piles", "corvale-high-modulus-z-pile", true},
    {"Bearing Piles", "corvale-bearing-pile", true},
    {"Sections", "corvale-section", false},
};

// An unknown caption gives an empty icon. Removed groups stay in the table, so their pictures can
// still be found after their pages have gone.
QIcon GroupIcon(const QString& caption) {
  for (const auto& row : group_rows) {
    if (caption == row.caption) return ThemePicture(row.picture);
  }
  return {};
}

}  // namespace

// Built on the first call and then shared. The pointers refer to the string literals of the table,
// so they stay valid for the whole run.
const std::vector<const char*>& TMfStockyard::GroupCaptionsAtStart() {
  static const std::vector<const char*> captions = [] {
    std::vector<const char*> all;
    for (const auto& row : group_rows) all.push_back(row.caption);
    return all;
  }();
  return captions;
}

const std::vector<const char*>& TMfStockyard::RemovedGroups() {
  static const std::vector<const char*> removed = [] {
    std::vector<const char*> gone;
    for (const auto& row : group_rows) {
      if (row.removed) gone.push_back(row.caption);
    }
    return gone;
  }();
  return removed;
}

TMfStockyard::TMfStockyard(QWidget* parent) : QToolBox(parent) {
  setObjectName("Stockyard");
  setToolTip("Stockyard");
  for (const char* caption : GroupCaptionsAtStart()) {
    auto* group = new QListWidget(this);
    group->setObjectName(caption);
    group->setSelectionMode(QAbstractItemView::SingleSelection);
    group->setContextMenuPolicy(Qt::CustomContextMenu);
    // The itemClicked signal does not carry the modifier keys, so they are read from the
    // application at the moment of the click.
    connect(group, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* link) { NavBarLinkClick(link, QApplication::keyboardModifiers()); });
    connect(group, &QWidget::customContextMenuRequested, this,
            [this, group](const QPoint& at) { popup_->popup(group->viewport()->mapToGlobal(at)); });
    // Mouse events of a list arrive at its viewport, not at the list itself, so the filter has to
    // sit there. eventFilter gets back to the list through the viewport's parent.
    group->viewport()->installEventFilter(this);
    addItem(group, GroupIcon(caption), caption);
  }
  MakeActions();
  // Connected after the pages have been added, so adding them does not start a fill.
  connect(this, &QToolBox::currentChanged, this, [this] { NavBarActiveGroupChanged(this); });

  auto& hub = SignalManager::Instance();
  connections_.emplace_back(hub.ConnectToAppStarted([this](BaseApplicationSignalPtr app) { OnAppStarted(app); }));
  connections_.emplace_back(hub.ConnectToDocumentCreated([this](BaseDocumentSignalPtr) { EnableLinks(true); }));
  connections_.emplace_back(hub.ConnectToDocumentOpened([this](BaseDocumentSignalPtr) { EnableLinks(true); }));
  connections_.emplace_back(hub.ConnectToDocumentClosed([this](BaseDocumentSignalPtr) { EnableLinks(false); }));
  connections_.emplace_back(hub.ConnectToCreateRequested([this](const std::string& name) { OnCreateRequested(name); }));
  connections_.emplace_back(
      hub.ConnectToVisualAppearanceChanged([this](int style) { ApplyNavBarStyle(*this, style); }));
  connections_.emplace_back(
      hub.ConnectToProgramOptionsChanged([this](BaseApplicationSignalPtr) { OnProgramOptionsChanged(); }));
}

TMfStockyard::~TMfStockyard() = default;

void TMfStockyard::MakeActions() {
  popup_ = new QMenu(this);
  popup_->setObjectName("PopupMenu");
  auto make = [this](const char* name, const QString& caption, const QString& hint, std::function<void()> execute) {
    return MakePaneAction(this, name, caption, hint, {}, std::move(execute));
  };
  auto* create = make("CreateAction", "&Create", "Create the selected item", [this] { CreateActionExecute(); });
  make("CloseGroupAction", "C&lose Group", "Close the currently opened group", {});
  auto* icons = make("IconViewAction", "&Icon View", "Show the items as icons without labels",
                     [this] { IconViewActionExecute(); });
  icons->setCheckable(true);
  auto* preview = make("PrintPreviewAction", "Print Pre&view", "", [this] { PrintPreviewActionExecute(); });
  auto* print = make("PrintAction", "&Print...", "", [this] { PrintActionExecute(); });
  print->setShortcut(QKeySequence("Ctrl+P"));
  struct OpenGroup {
    const char* name;
    const char* caption;
  };
  static const OpenGroup open_groups[] = {
      {"OpenCommonPanelAction", "Common"},
      {"OpenProjectInformationPanelAction", "Project Information"},
      {"OpenGeotechnicalConstituentsPanelAction", "Geotechnical Constituents"},
      {"OpenStructuralElementsGroupAction", "Structural Elements"},
      {"OpenGeometricalObjectsPanelAction", "Geometrical Objects"},
      {"OpenActionsPanelAction", "Actions"},
      {"OpenAlgorithmsPanelAction", "Algorithms"},
      {"OpenDesignStandardsPanelAction", "Design Standards"},
      {"OpenScenariosPanelAction", "Scenarios"},
      {"OpenCalculationsPanelAction", "Calculations"},
      {"OpenSteelsPanelAction", "Steels"},
      {"OpenConcretesPanelAction", "Concretes"},
      {"OpenSectionsPanelAction", "Sections"},
      {"OpenMaterialsPanelAction", "Materials"},
      {"OpenBearingPilesPanelAction", "Bearing Piles"},
  };
  // The map sorts its entries by caption, which gives the alphabetical order of the menu.
  std::map<QString, QAction*> by_caption;
  for (const auto& group : open_groups) {
    // The hint is made from the caption: "Design Standards" becomes "Open the design standards
    // panel".
    QAction* action =
        make(group.name, group.caption, QString("Open the %1 panel").arg(QString(group.caption).toLower()), {});
    action->setIcon(GroupIcon(group.caption));
    // Connected here and not passed to make, because the handler needs the action itself, which
    // exists only once make has returned.
    connect(action, &QAction::triggered, this, [this, action] { OpenPanelActionExecute(action); });
    by_caption[group.caption] = action;
  }
  popup_->addAction(create);
  popup_->addSeparator();
  // The menu lists "Common" first, then the other groups alphabetically.
  QAction* common = by_caption.extract("Common").mapped();
  popup_->addAction(common);
  for (const auto& [caption, action] : by_caption) popup_->addAction(action);
  popup_->addSeparator();
  popup_->addAction(preview);
  popup_->addAction(print);
  // Brings the caption of the create action and the enabled states up to date each time the menu
  // opens. The pointers are copied into the handler, because the locals no longer exist then.
  connect(popup_, &QMenu::aboutToShow, this, [=, this] {
    CreateActionUpdate(create);
    PrintActionUpdate(preview);
    PrintActionUpdate(print);
  });
}

std::shared_ptr<BaseDocument> TMfStockyard::Document() const {
  const auto app = application_.lock();
  return app ? app->GetDocument() : nullptr;
}

QStringList TMfStockyard::GroupCaptions() const {
  QStringList captions;
  for (int i = 0; i < count(); ++i) captions << itemText(i);
  return captions;
}

// Null for an index out of range or a page that is not a list.
QListWidget* TMfStockyard::Group(int index) const { return qobject_cast<QListWidget*>(widget(index)); }

QStringList TMfStockyard::LinkCaptions(int index) const {
  QStringList captions;
  if (const QListWidget* group = Group(index)) {
    // Reads the stored key, since the text of a link is empty in icon view.
    for (int i = 0; i < group->count(); ++i) captions << group->item(i)->data(caption_role).toString();
  }
  return captions;
}

void TMfStockyard::OnAppStarted(BaseApplicationSignalPtr application) {
  if (application) application_ = application;
  // Removing the current page makes another one current. With the signals blocked, that does not
  // set off a fill while pages are being deleted.
  const QSignalBlocker blocker(this);
  for (const char* caption : RemovedGroups()) {
    // Counts down, so that a removal does not shift the pages still to be visited.
    for (int i = count() - 1; i >= 0; --i) {
      if (itemText(i) == caption) {
        QWidget* group = widget(i);
        removeItem(i);
        // removeItem takes the page out of the tool box but does not delete the widget.
        delete group;
      }
    }
  }
}

void TMfStockyard::OnCreateRequested(const std::string& name) {
  const QString text = QString::fromStdString(name);
  for (int i = 0; i < count(); ++i) {
    // A part of the caption is enough: "Scenario" opens "Scenarios". The loop goes on after a
    // match, so with several matches the last one ends up open.
    if (itemText(i).contains(text)) setCurrentIndex(i);
  }
}

// Empties all pages but refills just the open one; the others are filled by
// NavBarActiveGroupChanged when they are next opened, because it looks for an empty list.
void TMfStockyard::OnProgramOptionsChanged() {
  for (int i = 0; i < count(); ++i) Group(i)->clear();
  FillActiveGroup();
}

void TMfStockyard::NavBarActiveGroupChanged(QObject*) {
  const QListWidget* group = ActiveGroup();
  // A list that already has links is kept as it is. A page for which no prototype matches stays
  // empty and is searched again at each opening.
  if (group && group->count() == 0) FillActiveGroup();
}

void TMfStockyard::FillActiveGroup() {
  QListWidget* group = ActiveGroup();
  if (!group) return;
  // Links filled in while no document is open start disabled; EnableLinks switches them on when
  // one is created or opened.
  const bool open = Document() != nullptr;
  for (const auto& [name, prototype] : BaseApplication::factory) {
    if (prototype) AddPrototypeLink(*group, name, *prototype, open);
  }
}

// Adds a link if the prototype's own name contains the caption of the page, with case respected;
// other prototypes are passed over. The link shows the factory key and not that name. A name
// containing two captions gets a link on both pages.
void TMfStockyard::AddPrototypeLink(QListWidget& group, const std::string& name, const Item& prototype, bool enabled) {
  const QString caption = itemText(indexOf(&group));
  if (!QString::fromStdString(prototype.Name()).contains(caption)) return;
  const QString text = QString::fromStdString(name);
  // Passing the list to the constructor already inserts the link and gives the list ownership of
  // it.
  auto* link = new QListWidgetItem(group.viewMode() == QListView::IconMode ? QString() : text, &group);
  link->setData(caption_role, text);
  link->setToolTip(text);
  link->setIcon(images_.Icon(images_.IndexOf(prototype.TypeImage(false))));
  link->setFlags(enabled ? link->flags() | Qt::ItemIsEnabled : link->flags() & ~Qt::ItemIsEnabled);
}

void TMfStockyard::EnableLinks(bool enabled) {
  for (int i = 0; i < count(); ++i) {
    QListWidget* group = Group(i);
    for (int j = 0; j < group->count(); ++j) {
      QListWidgetItem* link = group->item(j);
      link->setFlags(enabled ? link->flags() | Qt::ItemIsEnabled : link->flags() & ~Qt::ItemIsEnabled);
    }
  }
}

void TMfStockyard::OpenPanelActionExecute(QAction* sender) {
  std::string text = sender->text().toStdString();
  // The action text may hold a mnemonic mark or dots that the page caption lacks: "&Actions..." is
  // searched for as "Actions". Without a matching page the open one stays.
  ReplaceAll(text, "&", "");
  ReplaceAll(text, ".", "");
  const QString caption = QString::fromStdString(text);
  for (int i = 0; i < count(); ++i) {
    if (itemText(i).contains(caption)) setCurrentIndex(i);
  }
}

// Shared end of the menu and Ctrl+click routes; name is a factory key. Without a document it
// reports a critical message and creates nothing. On success the new item is announced as
// selected, so that other listeners can move to it.
void TMfStockyard::CreateItem(const std::string& name) {
  auto& hub = SignalManager::Instance();
  const auto document = Document();
  if (!document) {
    hub.Broadcast(new LeafMessage(MorrowfellDLL::Instance().LoadString(1739), Message::critical), true);
    return;
  }
  try {
    hub.ItemSelected(document->Create(FindPrototype(BaseApplication::factory, name)));
  } catch (const std::exception& e) {
    hub.Broadcast(new LeafMessage(e.what(), Message::error), true);
  }
}

// With no selected link the action is disabled and keeps its last caption. Otherwise the caption
// is built from a freshly loaded template each time, because the substitution uses up the name
// tag.
void TMfStockyard::CreateActionUpdate(QAction* sender) const {
  const QListWidget* group = ActiveGroup();
  const QListWidgetItem* link = group ? group->currentItem() : nullptr;
  if (!link || !link->isSelected()) {
    sender->setEnabled(false);
    return;
  }
  sender->setEnabled(true);
  std::string caption = TavUIDLL::Instance().LoadString(10036);
  SubstituteTag(caption, "<Name/>", link->data(caption_role).toString().toStdString());
  sender->setText(QString::fromStdString(caption));
}

void TMfStockyard::CreateActionExecute(QObject*) {
  const QListWidget* group = ActiveGroup();
  const QListWidgetItem* link = group ? group->currentItem() : nullptr;
  if (link && link->isSelected()) CreateItem(link->data(caption_role).toString().toStdString());
}

// A plain click just selects the link; creating takes the Ctrl key as well.
void TMfStockyard::NavBarLinkClick(QListWidgetItem* link, Qt::KeyboardModifiers modifiers) {
  if (link && (modifiers & Qt::ControlModifier)) CreateItem(link->data(caption_role).toString().toStdString());
}

void TMfStockyard::IconViewActionUpdate(QAction* sender) const {
  const QListWidget* group = ActiveGroup();
  sender->setCheckable(true);
  sender->setChecked(group && group->viewMode() == QListView::IconMode);
}

void TMfStockyard::IconViewActionExecute(QObject*) {
  QListWidget* group = ActiveGroup();
  if (!group) return;
  // Holds the view to switch to, not the present one: a list in list mode gives true, so its mode
  // becomes icons and its texts are cleared. Going back restores them from caption_role.
  const bool icons = group->viewMode() != QListView::IconMode;
  group->setViewMode(icons ? QListView::IconMode : QListView::ListMode);
  for (int i = 0; i < group->count(); ++i) {
    QListWidgetItem* link = group->item(i);
    link->setText(icons ? QString() : link->data(caption_role).toString());
  }
}

// Lists each group caption followed by its links, indented by two spaces. A page that has not been
// filled yet contributes its caption alone.
QStringList TMfStockyard::PrintedLinks() const {
  QStringList rows;
  for (int i = 0; i < count(); ++i) {
    rows << itemText(i);
    for (const QString& link : LinkCaptions(i)) rows << "  " + link;
  }
  return rows;
}

void TMfStockyard::PrintActionUpdate(QAction* sender) const { sender->setEnabled(Document() != nullptr); }

void TMfStockyard::PrintPreviewActionExecute(QObject*) {
  if (const auto document = Document()) {
    // Preview and print differ just in the last argument: true here, false in PrintActionExecute.
    PrintRows(this, PrintedLinks(), document, TavUIDLL::Instance().LoadString(10030), "Stockyard Print Preview", true);
  }
}

void TMfStockyard::PrintActionExecute(QObject*) {
  if (const auto document = Document()) {
    PrintRows(this, PrintedLinks(), document, TavUIDLL::Instance().LoadString(10030), "Stockyard Print Preview", false);
  }
}

}  // namespace Morrowfell

namespace Morrowfell {

void TMfStockyard::NavBarMouseDown(QListWidget& group, Qt::MouseButton button, const QPoint& at) {
  // Cleared first, so that a press with another button leaves no drag waiting.
  drag_pending_ = false;
  if (button != Qt::LeftButton) return;
  const QListWidgetItem* link = group.itemAt(at);
  if (link && Document()) {
    const std::string name = link->data(caption_role).toString().toStdString();
    const auto found = BaseApplication::factory.find(name);
    if (found != BaseApplication::factory.end() && found->second) {
      // A clone is dragged, so the renaming below does not touch the prototype shared through the
      // factory. It takes the factory key as its name, because DragData passes that name on to the
      // target.
      drag_item_.reset(found->second->Clone());
      drag_item_->Rename(name);
    }
  }
  if (drag_item_) {
    drag_pending_ = true;
    drag_start_ = at;
  }
}

// Needs drag_item_ to be set, as it is dereferenced unchecked; NavBarMouseMove tests it first.
std::unique_ptr<ItemDragData> TMfStockyard::DragData() const {
  // A palette drag names its prototype; the target makes the item, so no project travels with it.
  return std::make_unique<ItemDragData>(DragDropFormatNames::item_palette_window, drag_item_->Name(),
                                        drag_item_->Type(), [] { return QByteArray("Dummy"); });
}

void TMfStockyard::NavBarMouseMove(const QPoint& at) {
  if (!drag_pending_ || !drag_item_) return;
  // The pointer must move more than 2 pixels along one axis before a drag begins. From (10, 10), a
  // move to (12, 8) does nothing, while (13, 10) starts it.
  if (std::abs(at.x() - drag_start_.x()) <= 2 && std::abs(at.y() - drag_start_.y()) <= 2) return;
  auto data = DragData();
  // This second shared pointer keeps the clone alive until the drag has ended, even if drag_item_
  // is reset in the meantime.
  const auto item = drag_item_;
  // An executor that has been set replaces the normal drag. In both cases release() gives up
  // ownership of the data to the function called.
  const Qt::DropAction done = drag_executor_ ? drag_executor_(data.release(), *item)
                                             : ExecuteItemDrag(this, data.release(), *item, Qt::CopyAction);
  drag_pending_ = false;
  // The sound marks a drag that ended without a drop being accepted.
  if (done == Qt::IgnoreAction) SoundBlaster::Instance().Play(2);
}

bool TMfStockyard::eventFilter(QObject* watched, QEvent* event) {
  auto* group = watched->parent() ? qobject_cast<QListWidget*>(watched->parent()) : nullptr;
  // Objects whose parent is not a list are left to the tool box.
  if (!group) return QToolBox::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      NavBarMouseDown(*group, mouse->button(), mouse->position().toPoint());
      // False lets the list handle the press too, so the link still gets selected.
      return false;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (drag_pending_ && (mouse->buttons() & Qt::LeftButton)) {
        NavBarMouseMove(mouse->position().toPoint());
        // True once the drag has run, which keeps this move from the list. Below the distance
        // limit the drag is still pending, and the list receives the move as usual.
        return !drag_pending_;
      }
      return false;
    }
    case QEvent::MouseButtonRelease: NavBarMouseUp(); return false;
    default: return false;
  }
}

}  // namespace Morrowfell
