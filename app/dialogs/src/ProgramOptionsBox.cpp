/*
 * Lets the user edit the program's options on ten pages picked from a tree. Execute has the
 * application load its stored options, LoadOptions copies them into the controls, and only after
 * acceptance does ApplyOptions copy them back, to be saved last. The form checks itself: accept()
 * stays open while Refusal() finds a bad extent or backup extension. The options live partly in
 * the application object and partly in static members of UserOptions. Reset acts on the
 * application at once and then refills the form.
 */
#include <dialogs/ProgramOptionsBox.h>

#include <dialogs/WizardSupport.h>

#include <services/VisualStyles.h>
#include <ui/NumberEdit.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Morrowfell {

namespace {

// Shared by all boxes; while it is empty, Execute shows the form with exec().
ProgramOptionsBox::Runner& CurrentRunner() {
  static ProgramOptionsBox::Runner runner;
  return runner;
}

// The stored desktop number for each position in the startup view list, in the order of that
// list's entries. Position 3, "Results", is stored as 5.
constexpr int startup_views[] = {0, 1, 2, 5, 6, 7};

// The position is the page number that the constructor uses for groups and page_layouts.
// NavigationTreeChange finds a page by comparing these texts with the tree's, so a caption has to
// be spelled the same in both places.
const char* const page_captions[] = {"User Interface", "Drawing Board", "Stockyard", "Message Board", "Browser",
                                     "Project",        "Units",         "Reports",   "XML",           "Reset"};

// In the order of the Extent values, because loops over 0 to 2 cast their index to Extent.
const char* const extent_captions[] = {"Maximum depth", "Maximum height", "Maximum width"};

const QRegularExpression& BackupExtensionPattern() {
  // One dot and exactly three letters or digits: ".bak" matches, ".ba" and "bak" do not. The
  // static keeps one compiled pattern for all calls.
  static const QRegularExpression pattern("^\\.[A-Za-z0-9]{3}$");
  return pattern;
}

// A group of radio buttons, each carrying its position in the list as its id.
QButtonGroup* RadioGroup(QGroupBox* group, QVBoxLayout* layout, const char* objectName,
                         std::initializer_list<const char*> captions) {
  // The button group only handles exclusive choice and ids; the box of the same name is the widget
  // that holds the buttons.
  auto* buttons = new QButtonGroup(group);
  buttons->setObjectName(objectName);
  auto* box = new QGroupBox(group);
  box->setObjectName(objectName);
  auto* column = new QVBoxLayout(box);
  int position = 0;
  for (const char* caption : captions) {
    auto* button = new QRadioButton(caption, box);
    buttons->addButton(button, position++);
    column->addWidget(button);
  }
  layout->addWidget(box);
  return buttons;
}

// A position without a button leaves the present choice as it is, so callers have to limit values
// that may lie beyond the list.
void Check(QButtonGroup* group, int position) {
  if (QAbstractButton* button = group->button(position)) button->setChecked(true);
}

}  // namespace

TMfProgramOptionsBox::TMfProgramOptionsBox() : QDialog(nullptr) {
  setObjectName("MfProgramOptionsBox");
  setWindowTitle("Program Options");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* outer = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  outer->addLayout(body, 1);

  auto* options = new QGroupBox("Options", this);
  auto* options_layout = new QVBoxLayout(options);
  tree_ = new QTreeWidget(options);
  tree_->setObjectName("NavigationTree");
  tree_->setHeaderHidden(true);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The parent may be the tree, for a top node, or another node, for a child. Constructing the
  // item with its parent also inserts it there.
  const auto node = [](auto* parent, const char* text) { return new QTreeWidgetItem(parent, QStringList{text}); };
  auto* user_interface = node(tree_, "User Interface");
  for (const char* child : {"Drawing Board", "Stockyard", "Message Board", "Browser"}) node(user_interface, child);
  node(node(tree_, "Project"), "Units");
  node(node(tree_, "Reports"), "XML");
  node(tree_, "Reset");
  // Its empty text matches no page caption, so selecting this node leaves the current page
  // showing.
  node(tree_, "");
  options_layout->addWidget(tree_);
  body->addWidget(options);

  pages_ = new QStackedWidget(this);
  pages_->setObjectName("PageControl");
  body->addWidget(pages_, 1);
  QVBoxLayout* page_layouts[std::size(page_captions)];
  QGroupBox* groups[std::size(page_captions)];
  for (std::size_t i = 0; i < std::size(page_captions); ++i) {
    auto* page = new QWidget(pages_);
    auto* page_layout = new QVBoxLayout(page);
    groups[i] = new QGroupBox(page_captions[i], page);
    page_layouts[i] = new QVBoxLayout(groups[i]);
    page_layout->addWidget(groups[i]);
    pages_->addWidget(page);
  }
  // Adds a check box to the page with the given number. It starts ticked, and LoadOptions later
  // sets the real state.
  const auto check_box = [&](int page, const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, groups[page]);
    box->setObjectName(name);
    box->setChecked(true);
    page_layouts[page]->addWidget(box);
    return box;
  };

  // User Interface
  auto_hide_ = check_box(0, "AutoHidePanelsCheckBox", "&Automatically show panel when mouse is over docking label");
  splash_ = check_box(0, "ShowSplashScreenCheckBox", "&Show splash screen when program starts");
  log_ = check_box(0, "WriteProgramLogCheckBox", "&Write a log of program activity");
  auto* lists = new QFormLayout;
  startup_view_ = new QComboBox(groups[0]);
  startup_view_->setObjectName("StartupViewBox");
  // These entries have to keep the order of startup_views, which turns a position here into the
  // stored number and back.
  startup_view_->addItems({"Welcome", "Normal", "Construction", "Results", "Web", "Custom"});
  appearance_ = new QComboBox(groups[0]);
  appearance_->setObjectName("VisualAppearanceBox");
  appearance_->addItems({"Flat", "Standard", "Ultra-flat", "Office", "XP", "Vista", "Blue skin", "Black skin",
                         "Silver skin", "Green skin"});
  // Set before the signal is connected, so building the form does not apply a style yet.
  appearance_->setCurrentIndex(1);
  lists->addRow("Show this view at program startup:", startup_view_);
  lists->addRow("Visual appearance:", appearance_);
  page_layouts[0]->addLayout(lists);
  connect(appearance_, &QComboBox::currentIndexChanged, this, [this] { VisualAppearanceBoxPropertiesChange(); });

  // Drawing Board
  auto* extents = new QGroupBox("Drawing extents", groups[1]);
  auto* extents_layout = new QFormLayout(extents);
  const char* const edit_names[] = {"MaxDepthEdit", "MaxHeightEdit", "MaxWidthEdit"};
  const char* const unit_names[] = {"MaxDepthUnits", "MaxHeightUnits", "MaxWidthUnits"};
  const double defaults[] = {50, 10, 30};
  for (int i = 0; i < 3; ++i) {
    extent_edits_[i] = new UI::NumberEdit(extents);
    extent_edits_[i]->setObjectName(edit_names[i]);
    extent_edits_[i]->setAlignment(Qt::AlignRight);
    extent_units_[i] = new QComboBox(extents);
    extent_units_[i]->setObjectName(unit_names[i]);
    // Metres must stay first, since SetExtent selects entry 0 for a number in metres. Metres() has
    // to know each text, otherwise its factor is 0.
    extent_units_[i]->addItems({"m", "cm", "ft"});
    auto* row = new QHBoxLayout;
    row->addWidget(extent_edits_[i], 1);
    row->addWidget(extent_units_[i]);
    extents_layout->addRow(extent_captions[i], row);
    SetExtent(static_cast<Extent>(i), defaults[i]);
  }
  page_layouts[1]->addWidget(extents);
  connect(extent_units_[MaxDepth], &QComboBox::currentIndexChanged, this, [this] { MaxDepthUnitsPropertiesChange(); });

  // Message Board
  page_layouts[3]->addWidget(new QLabel("Automatically open Message Board when severity is:", groups[3]));
  // The ids run from 0 to 4 in this order and are stored as the threshold, so a changed order
  // would change the meaning of saved options.
  threshold_ = RadioGroup(groups[3], page_layouts[3], "OpenMessageBoardThresholdBox",
                          {"Information/Warning/Error/Critical", "Warning/Error/Critical", "Error/Critical", "Critical",
                           "Never automatically open Message Board"});
  Check(threshold_, 2);

  // Browser
  browser_ = check_box(4, "InternalBrowserCheckBox", "Use Built-in Browser");

  // Project
  new_project_ = check_box(5, "CreateDocumentOnStartupCheckBox", "&Create a new project when the program starts");
  backup_ = check_box(5, "AutomaticBackupCheckBox", "Automatically create a &backup when the project is saved");
  backup_ext_ = new QLineEdit(".bak", groups[5]);
  backup_ext_->setObjectName("BackupExtensionBox");
  backup_ext_->setMaxLength(4);
  // Looser than BackupExtensionPattern on purpose: while typing, "." and ".b" have to be allowed
  // on the way to ".bak". Refusal() asks for the full form when the user presses OK.
  backup_ext_->setValidator(new QRegularExpressionValidator(QRegularExpression("\\.[A-Za-z0-9]{0,3}"), backup_ext_));
  auto* backup_row = new QFormLayout;
  backup_row->addRow("Backup &extension", backup_ext_);
  page_layouts[5]->addLayout(backup_row);

  // Reports
  page_layouts[7]->addWidget(new QLabel("Generate reports in the following format:", groups[7]));
  report_format_ = RadioGroup(groups[7], page_layouts[7], "ReportFormatBox",
                              {"&HTML (HyperText Markup Language) - default", "&WordML (Word Markup Language)",
                               "&PDF (Portable Document Format)"});
  Check(report_format_, 0);
  page_layouts[7]->addWidget(new QLabel("Display reports with this orientation", groups[7]));
  report_orientation_ =
      RadioGroup(groups[7], page_layouts[7], "ReportOrientationBox", {"&Portrait - default", "&Landscape"});
  Check(report_orientation_, 0);

  // XML
  page_layouts[8]->addWidget(new QLabel("Generate report using the following XSLT Engine", groups[8]));
  xslt_engine_ = RadioGroup(groups[8], page_layouts[8], "XSLTEngineBox",
                            {"Microsoft MSXML 4.0", "Altova XSLT Processor - default", "LibXSLT"});
  Check(xslt_engine_, 1);

  // Reset
  auto* reset_text =
      new QLabel("Click the button below to reset the program options to their factory-set values", groups[9]);
  reset_text->setWordWrap(true);
  page_layouts[9]->addWidget(reset_text);
  reset_button_ = new QPushButton("&Reset", groups[9]);
  reset_button_->setObjectName("ResetButton");
  page_layouts[9]->addWidget(reset_button_, 0, Qt::AlignLeft);

  // The stretch goes in after the content of all pages, so that it takes the spare space below and
  // the controls stay at the top.
  for (auto* layout : page_layouts) layout->addStretch();

  error_label_ = new QLabel(this);
  error_label_->setObjectName("ErrorLabel");
  error_label_->setStyleSheet("color: #b00000");
  error_label_->setWordWrap(true);
  // Hidden also means that no refusal is pending; RecheckRefusal relies on this state.
  error_label_->hide();
  outer->addWidget(error_label_);
  // Connected only now because RecheckRefusal uses the error label, while SetExtent has already
  // changed the edits' text above.
  for (auto* edit : {extent_edits_[0], extent_edits_[1], extent_edits_[2], backup_ext_}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { RecheckRefusal(); });
  }
  // For the depth row this slot comes after MaxDepthUnitsPropertiesChange, which was connected
  // earlier. The check therefore sees the number already converted to the new unit.
  for (auto* units : extent_units_) connect(units, &QComboBox::currentIndexChanged, this, [this] { RecheckRefusal(); });
  outer->addLayout(OkCancelHelpButtons(this, ok_button_, cancel_button_, help_button_));

  // The whole tree open on the first page.
  tree_->expandAll();
  // The first node is selected before the signal is connected, which is why the page is set by
  // hand as well.
  tree_->setCurrentItem(user_interface);
  pages_->setCurrentIndex(0);
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { NavigationTreeChange(); });
  adjustSize();
  // Freezes the size that adjustSize() worked out, so controls have to be added before this point.
  setFixedSize(size());
}

TMfProgramOptionsBox::~TMfProgramOptionsBox() = default;

QString TMfProgramOptionsBox::PageCaption(int page) const {
  return page >= 0 && page < static_cast<int>(std::size(page_captions)) ? page_captions[page] : QString();
}

// Shows the page whose caption equals the node's text. Without a match or a current node the page
// stays as it is.
void TMfProgramOptionsBox::NavigationTreeChange() {
  const QTreeWidgetItem* node = tree_->currentItem();
  if (!node) return;
  for (int page = 0; page < pages_->count(); ++page) {
    if (PageCaption(page) == node->text(0)) {
      pages_->setCurrentIndex(page);
      return;
    }
  }
}

// Metres in one unit; an unknown text gives 0.
double TMfProgramOptionsBox::Metres(const QString& unit) {
  if (unit == "m") return 1.0;
  if (unit == "cm") return 0.01;
  if (unit == "ft") return 0.3048;
  return 0.0;
}

// Keeps the depth and changes its number. The box already shows the new unit, so the old one is
// taken from depth_unit_tag_: 50 with a change from m to ft becomes 50 * 1.0 / 0.3048, shown with
// six digits as 164.042.
void TMfProgramOptionsBox::MaxDepthUnitsPropertiesChange() {
  QComboBox* units = extent_units_[MaxDepth];
  const int now = units->currentIndex();
  const std::optional<double> number = UI::ReadTypedNumber(extent_edits_[MaxDepth]->text());
  // Text that is not a number is left as typed; the tag still moves on below, so a number entered
  // later belongs to the unit then shown.
  if (number && depth_unit_tag_ >= 0 && depth_unit_tag_ < units->count() && now >= 0) {
    const double before = Metres(units->itemText(depth_unit_tag_));
    extent_edits_[MaxDepth]->setText(QString::number(*number * before / Metres(units->itemText(now)), 'g', 6));
  }
  depth_unit_tag_ = now;
}

// Styles the form as soon as an entry is chosen, before OK. The range covers the ten entries and
// leaves out -1, which means no selection.
void TMfProgramOptionsBox::VisualAppearanceBoxPropertiesChange() {
  const int position = appearance_->currentIndex();
  if (position >= 0 && position <= 9) ApplyLookAndFeelControllerStyle(*this, position);
}

// Shows the length in metres whatever unit was selected before.
void TMfProgramOptionsBox::SetExtent(Extent extent, double metres) {
  if (extent == MaxDepth) depth_unit_tag_ = 0;
  {
    // Without the blocker, going back to metres would run the depth conversion on the old number,
    // and the recheck would see that number with the new unit. The text set afterwards still sends
    // its own change signal.
    const QSignalBlocker quiet(extent_units_[extent]);
    extent_units_[extent]->setCurrentIndex(0);
  }
  extent_edits_[extent]->setText(QString::number(metres, 'g', 6));
}

// Returns false and leaves metres untouched when the text is not a number. Otherwise 50 with cm
// selected gives 0.5.
bool TMfProgramOptionsBox::GetExtent(Extent extent, double& metres) const {
  const std::optional<double> number = UI::ReadTypedNumber(extent_edits_[extent]->text());
  if (!number) return false;
  metres = *number * Metres(extent_units_[extent]->currentText());
  return true;
}

// Returns the message for the first problem found, in the order depth, height, width, backup
// extension, or an empty string when all are valid. The range is tested in metres, so a depth of
// 50 cm is refused as 0.5 m.
std::string TMfProgramOptionsBox::Refusal() const {
  for (int i = 0; i < 3; ++i) {
    double metres = 0.0;
    const std::string caption = extent_captions[i];
    if (!GetExtent(static_cast<Extent>(i), metres)) {
      return caption + ": " + UI::NotANumberText(extent_edits_[i]->text());
    }
    // A rounding hair outside the range is what the user meant by its end.
    if (metres < min_extent * (1 - 1e-9) || metres > max_extent * (1 + 1e-9)) {
      // The limits are written out here, so a change of min_extent or max_extent needs the text
      // changed too.
      return caption + " must lie between 1 m and 10000 m";
    }
  }
  if (!BackupExtensionPattern().match(backup_ext_->text()).hasMatch()) {
    return "Backup extension: a dot and three letters or digits, such as .bak";
  }
  return {};
}

// Closes the form only when nothing is refused. Otherwise QDialog::accept() is not called, so the
// dialog stays open with the message showing and the entries kept.
void TMfProgramOptionsBox::accept() {
  const std::string refusal = Refusal();
  if (refusal.empty()) {
    error_label_->hide();
    QDialog::accept();
    return;
  }
  error_label_->setText(QString::fromStdString(refusal));
  error_label_->show();
}

// Runs on each edit but only follows up a refusal already shown: it updates the text or hides it.
// A new refusal first appears in accept(), so the user is not interrupted while typing.
void TMfProgramOptionsBox::RecheckRefusal() {
  // isHidden() asks whether the label itself was hidden, and so gives the right answer even while
  // the form is not on screen.
  if (error_label_->isHidden()) return;
  const std::string refusal = Refusal();
  if (refusal.empty()) {
    error_label_->hide();
  } else {
    error_label_->setText(QString::fromStdString(refusal));
  }
}

// The form with its way back to the wrapper and the help topic.
class ProgramOptionsBox::Impl : public TMfProgramOptionsBox {
 public:
  Impl(ProgramOptionsBox* owner, unsigned topic) : box(owner), help_topic(topic) {}
  ProgramOptionsBox* box;
  unsigned help_topic;
};

void ProgramOptionsBox::SetRunner(Runner runner) { CurrentRunner() = std::move(runner); }

// Searches startup_views for the stored number: 6 gives position 4, "Web". A number that is not
// there, such as 3, gives position 1.
int ProgramOptionsBox::StartupViewToIndex(int desktop) {
  for (int i = 0; i < 6; ++i) {
    if (startup_views[i] == desktop) return i;
  }
  return 1;  // the desktops the list does not offer show as Normal
}

// The reverse of StartupViewToIndex. A position outside the list, such as -1 for no selection,
// gives 1.
int ProgramOptionsBox::IndexToStartupView(int index) { return index >= 0 && index < 6 ? startup_views[index] : 1; }

ProgramOptionsBox::ProgramOptionsBox(BaseApplication& application, unsigned helpTopic)
    : application_(application), impl_(std::make_shared<Impl>(this, helpTopic)) {
  QObject::connect(impl_->ResetButton(), &QPushButton::clicked, impl_.get(), [this] { ResetOptions(); });
  QObject::connect(impl_->HelpButton(), &QPushButton::clicked, impl_.get(), [this] {
    // Topic 0 stands for no help, so the button then does nothing.
    if (impl_->help_topic != 0) application_.OpenHelpTopic(impl_->help_topic);
  });
}

ProgramOptionsBox::~ProgramOptionsBox() = default;

TMfProgramOptionsBox& ProgramOptionsBox::Form() const { return *impl_; }

// Fills the controls from the current options, both when the box opens and after a reset. Setting
// the appearance here styles the form as well if the position changes, since the signal is
// connected by then.
void ProgramOptionsBox::LoadOptions() {
  auto& form = *impl_;
  form.AutoHidePanelsCheckBox()->setChecked(application_.auto_hide_panels);
  form.ShowSplashScreenCheckBox()->setChecked(application_.show_splash_screen);
  form.WriteProgramLogCheckBox()->setChecked(application_.write_program_log);
  form.StartupViewBox()->setCurrentIndex(StartupViewToIndex(application_.startup_view));
  form.VisualAppearanceBox()->setCurrentIndex(application_.visual_appearance);
  form.CreateDocumentOnStartupCheckBox()->setChecked(application_.create_document_on_startup);
  // The names bind by position, so they have to follow the order depth, height, width in which the
  // extents are returned.
  const auto [depth, height, width] = application_.DrawingBoardExtents();
  // Every unit box back to metres with its number, so that Reset after a change of unit shows metres.
  form.SetExtent(TMfProgramOptionsBox::MaxDepth, depth.Value());
  form.SetExtent(TMfProgramOptionsBox::MaxHeight, height.Value());
  form.SetExtent(TMfProgramOptionsBox::MaxWidth, width.Value());
  // A threshold above 4 is shown as the last button. Without the limit, Check would find no button
  // and leave the previous choice standing.
  Check(form.OpenMessageBoardThresholdBox(), std::min<std::uint32_t>(application_.open_message_board_threshold, 4));
  form.InternalBrowserCheckBox()->setChecked(application_.internal_browser);
  form.AutomaticBackupCheckBox()->setChecked(UserOptions::auto_backup);
  form.BackupExtensionBox()->setText(QString::fromStdString(UserOptions::backup_ext));
  Check(form.ReportFormatBox(), application_.report_format);
  Check(form.ReportOrientationBox(), application_.report_orientation ? 1 : 0);
  Check(form.XSLTEngineBox(), application_.xslt_engine);
  // Comes last because the texts set above run RecheckRefusal, which could only update a visible
  // message. A refusal of the earlier entries must not stay beside freshly loaded values.
  form.ErrorLabel()->hide();
}

// The counterpart of LoadOptions: an option added to one has to be added to the other, or it is
// not shown or not kept.
void ProgramOptionsBox::ApplyOptions() {
  auto& form = *impl_;
  application_.auto_hide_panels = form.AutoHidePanelsCheckBox()->isChecked();
  application_.show_splash_screen = form.ShowSplashScreenCheckBox()->isChecked();
  application_.startup_view = static_cast<std::uint8_t>(IndexToStartupView(form.StartupViewBox()->currentIndex()));
  // A list with no selection has index -1, which becomes 0 before the cast.
  application_.SetVisualAppearance(
      static_cast<UserOptions::VisualAppearanceType>(std::max(0, form.VisualAppearanceBox()->currentIndex())));
  application_.write_program_log = form.WriteProgramLogCheckBox()->isChecked();
  application_.create_document_on_startup = form.CreateDocumentOnStartupCheckBox()->isChecked();
  double extents[3] = {0, 0, 0};
  // The results are not tested because accept() closes the form only when all three numbers can be
  // read. The values arrive in metres, whatever unit is selected.
  for (int i = 0; i < 3; ++i) form.GetExtent(static_cast<TMfProgramOptionsBox::Extent>(i), extents[i]);
  application_.SetDrawingBoardExtents(Quantity<0, 1, 0>(extents[0]), Quantity<0, 1, 0>(extents[1]),
                                      Quantity<0, 1, 0>(extents[2]));
  // checkedId() is -1 when no button is checked, and the first button then counts as chosen.
  const auto position = [](QButtonGroup* group) { return std::max(0, group->checkedId()); };
  application_.open_message_board_threshold = static_cast<std::uint32_t>(position(form.OpenMessageBoardThresholdBox()));
  application_.internal_browser = form.InternalBrowserCheckBox()->isChecked();
  UserOptions::auto_backup = form.AutomaticBackupCheckBox()->isChecked();
  UserOptions::backup_ext = form.BackupExtensionBox()->text().toStdString();
  application_.report_format = static_cast<std::uint8_t>(position(form.ReportFormatBox()));
  application_.report_orientation = position(form.ReportOrientationBox()) != 0;
  application_.xslt_engine = static_cast<std::uint8_t>(position(form.XSLTEngineBox()));
  // Sent after all the options are set, so receivers see the complete new state and not a mixture.
  application_.SignalProgramOptionsChanged();
}

// The application's options are reset first, because LoadOptions reads them from there.
// SaveUserOptions is called from Execute alone, after OK.
void ProgramOptionsBox::ResetOptions() {
  application_.ResetUserOptions();
  LoadOptions();
}

// Returns 1 when the options were applied and saved, 2 when the user cancelled. The options are
// loaded anew each time, so the form starts from what is stored.
int ProgramOptionsBox::Execute() {
  application_.LoadUserOptions();
  LoadOptions();
  auto& form = *impl_;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    form.move(screen->availableGeometry().center() - form.rect().center());
  }
  const int result = CurrentRunner() ? CurrentRunner()(form) : form.exec();
  if (result != QDialog::Accepted) return 2;
  ApplyOptions();
  // Takes no values from the form, so ApplyOptions has to put them into the application first.
  application_.SaveUserOptions();
  return 1;
}

}  // namespace Morrowfell
