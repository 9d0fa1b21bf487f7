#include <ui/Ribbon.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTabBar>
#include <QWidgetAction>

namespace Morrowfell::UI {

RibbonColours RibbonSchemeColours(const QString& scheme) {
  const QColor hover(255, 215, 120);
  if (scheme == "Office2007Black") {
    return {QColor(83, 83, 83),    Qt::white,           QColor(235, 235, 235), QColor(203, 203, 203),
            QColor(228, 228, 228), QColor(142, 142, 142), QColor(60, 60, 60),  hover};
  }
  if (scheme == "Office2007Silver") {
    return {QColor(212, 216, 224), QColor(76, 83, 92),   QColor(243, 244, 246), QColor(217, 220, 225),
            QColor(236, 238, 241), QColor(165, 172, 181), QColor(76, 83, 92),   hover};
  }
  if (scheme == "Office2007Green") {
    return {QColor(194, 222, 182), QColor(46, 90, 32),   QColor(231, 242, 226), QColor(204, 227, 194),
            QColor(224, 238, 218), QColor(141, 183, 123), QColor(46, 90, 32),   hover};
  }
  return {QColor(191, 219, 255), QColor(21, 66, 139),  QColor(223, 233, 245), QColor(201, 217, 237),
          QColor(228, 237, 248), QColor(141, 178, 227), QColor(21, 66, 139),  hover};
}

namespace {

// Half way from one colour to the other.
QColor Faded(const QColor& text, const QColor& face) {
  return QColor((text.red() + face.red()) / 2, (text.green() + face.green()) / 2, (text.blue() + face.blue()) / 2);
}

// The text roles the ribbon sets; Text is the fields' own and follows the window.
constexpr QPalette::ColorRole text_roles[] = {QPalette::WindowText, QPalette::ButtonText};

}  // namespace

QColor RibbonDisabledText(const RibbonColours& colours) { return Faded(colours.text, colours.group); }

RibbonGroup::RibbonGroup(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption) {
  setFrameShape(QFrame::StyledPanel);
  setObjectName(caption);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 2, 3, 1);
  layout->setSpacing(1);
  buttons_ = new QHBoxLayout();
  buttons_->setSpacing(2);
  layout->addLayout(buttons_, 1);
  auto* label = new QLabel(caption, this);
  label->setAlignment(Qt::AlignCenter);
  label->setObjectName("GroupCaption");
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * 0.85);
  label->setFont(font);
  layout->addWidget(label);
}

QToolButton* RibbonGroup::AddAction(QAction* action, bool large) {
  auto* button = new QToolButton(this);
  button->setDefaultAction(action);
  button->setAutoRaise(true);
  if (large) {
    small_column_ = nullptr;
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    buttons_->addWidget(button);
  } else {
    if (!small_column_ || small_count_ == 3) {
      small_column_ = new QVBoxLayout();
      small_column_->setSpacing(0);
      buttons_->addLayout(small_column_);
      small_count_ = 0;
    }
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(16, 16));
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    small_column_->addWidget(button);
    ++small_count_;
  }
  actions_.push_back(action);
  return button;
}

void RibbonGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(palette().color(QPalette::Dark));
  painter.setBrush(palette().color(QPalette::Button));
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

void RibbonGroup::AddWidget(QWidget* widget) {
  small_column_ = nullptr;
  widget->setParent(this);
  buttons_->addWidget(widget);
}

RibbonTab::RibbonTab(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
  layout_ = new QHBoxLayout(this);
  layout_->setContentsMargins(2, 2, 2, 2);
  layout_->setSpacing(3);
  layout_->addStretch(1);
}

RibbonGroup* RibbonTab::AddGroup(const QString& caption) {
  auto* group = new RibbonGroup(caption, this);
  layout_->insertWidget(layout_->count() - 1, group);
  groups_.push_back(group);
  return group;
}

RibbonGroup* RibbonTab::Group(const QString& caption) const {
  for (auto* group : groups_) {
    if (group->Caption() == caption) return group;
  }
  return nullptr;
}

QAction* AddMenuHeading(QMenu& menu, const QString& text) {
  auto* label = new QLabel(text, &menu);
  label->setObjectName("MenuHeading");
  label->setTextFormat(Qt::PlainText);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setContentsMargins(8, 4, 8, 4);
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Button);
  auto* heading = new QWidgetAction(&menu);
  heading->setDefaultWidget(label);
  menu.addAction(heading);
  return heading;
}

ApplicationMenu::ApplicationMenu(QWidget* parent) : QFrame(parent, Qt::Popup) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  auto* outer = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout();
  outer->addLayout(columns);
  commands_ = new QVBoxLayout();
  commands_->setSpacing(1);
  columns->addLayout(commands_);
  auto* pane = new QVBoxLayout();
  header_ = new QLabel(this);
  QFont font = header_->font();
  font.setBold(true);
  header_->setFont(font);
  pane->addWidget(header_);
  extra_ = new QListWidget(this);
  extra_->setMinimumWidth(320);
  pane->addWidget(extra_);
  columns->addLayout(pane, 1);
  footer_ = new QHBoxLayout();
  footer_->addStretch(1);
  outer->addLayout(footer_);
  connect(extra_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int index = extra_->row(item);
    hide();
    emit ExtraPaneItemClicked(index);
  });
}

QToolButton* ApplicationMenu::AddAction(QAction* action) {
  auto* button = new QToolButton(this);
  button->setDefaultAction(action);
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setIconSize(QSize(32, 32));
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(button, &QToolButton::triggered, this, &QWidget::hide);
  commands_->addWidget(button);
  entries_.push_back(button);
  return button;
}

QToolButton* ApplicationMenu::AddSubmenu(const QString& caption, QMenu* menu, const QIcon& icon) {
  auto* button = new QToolButton(this);
  button->setText(caption);
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setIcon(icon);
  button->setIconSize(QSize(32, 32));
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(menu, &QMenu::triggered, this, &QWidget::hide);
  commands_->addWidget(button);
  entries_.push_back(button);
  return button;
}

void ApplicationMenu::AddSeparator() {
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  commands_->addWidget(line);
  entries_.push_back(nullptr);
}

QToolButton* ApplicationMenu::AddFooterAction(QAction* action) {
  auto* button = new QToolButton(this);
  button->setDefaultAction(action);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(button, &QToolButton::triggered, this, &QWidget::hide);
  footer_->addWidget(button);
  return button;
}

void ApplicationMenu::SetExtraPaneHeader(const QString& header) { header_->setText(header); }
QString ApplicationMenu::ExtraPaneHeader() const { return header_->text(); }
QStringList ApplicationMenu::CommandCaptions() const {
  QStringList captions;
  for (auto* button : entries_) captions << (button ? button->text() : QString("-"));
  return captions;
}

void ApplicationMenu::Popup(const QPoint& at) {
  adjustSize();
  move(at);
  show();
}

RibbonBar::RibbonBar(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* top = new QHBoxLayout();
  top->setContentsMargins(2, 2, 2, 0);
  app_button_ = new QToolButton(this);
  app_button_->setObjectName("ApplicationButton");
  app_button_->setIconSize(QSize(24, 24));
  app_button_->setAutoRaise(true);
  top->addWidget(app_button_);
  quick_access_ = new QToolBar("Quick Access", this);
  quick_access_->setObjectName("QuickAccess");
  quick_access_->setIconSize(QSize(16, 16));
  top->addWidget(quick_access_);
  top->addStretch(1);
  help_button_ = new QToolButton(this);
  help_button_->setObjectName("RibbonHelpButton");
  help_button_->setText("?");
  help_button_->setToolTip("Help");
  help_button_->setAutoRaise(true);
  top->addWidget(help_button_);
  layout->addLayout(top);
  tabs_widget_ = new QTabWidget(this);
  tabs_widget_->setDocumentMode(true);
  tabs_widget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  tabs_widget_->setFixedHeight(118);
  layout->addWidget(tabs_widget_);
  menu_ = new ApplicationMenu(this);
  connect(app_button_, &QToolButton::clicked, this,
          [this] { menu_->Popup(app_button_->mapToGlobal(QPoint(0, app_button_->height()))); });
  SetColorScheme("Office2007Blue");
}

RibbonTab* RibbonBar::AddTab(const QString& objectName, const QString& caption) {
  auto* tab = new RibbonTab(caption, tabs_widget_);
  tab->setObjectName(objectName);
  tabs_widget_->addTab(tab, caption);
  tabs_.push_back(tab);
  return tab;
}

RibbonTab* RibbonBar::Tab(const QString& objectName) const {
  for (auto* tab : tabs_) {
    if (tab->objectName() == objectName) return tab;
  }
  return nullptr;
}

void RibbonBar::SetTabVisible(RibbonTab* tab, bool visible) {
  const int index = tabs_widget_->indexOf(tab);
  if (index >= 0) tabs_widget_->setTabVisible(index, visible);
}

bool RibbonBar::IsTabVisible(RibbonTab* tab) const {
  const int index = tabs_widget_->indexOf(tab);
  return index >= 0 && tabs_widget_->isTabVisible(index);
}

void RibbonBar::SetActiveTab(RibbonTab* tab) { tabs_widget_->setCurrentWidget(tab); }

RibbonTab* RibbonBar::ActiveTab() const { return qobject_cast<RibbonTab*>(tabs_widget_->currentWidget()); }

void RibbonBar::SetColorScheme(const QString& scheme) {
  scheme_ = scheme;
  colours_ = RibbonSchemeColours(scheme);
  // Only these roles are the ribbon's own; the rest (the address box's field, say) follow the window.
  QPalette colours;
  colours.setColor(QPalette::Window, colours_.body_top);
  colours.setColor(QPalette::Button, colours_.group);
  colours.setColor(QPalette::WindowText, colours_.text);
  colours.setColor(QPalette::ButtonText, colours_.text);
  colours.setColor(QPalette::Light, colours_.body_top.lighter(106));
  colours.setColor(QPalette::Midlight, colours_.group);
  colours.setColor(QPalette::Mid, colours_.frame);
  colours.setColor(QPalette::Dark, colours_.frame);
  colours.setColor(QPalette::Highlight, colours_.highlight);
  colours.setColor(QPalette::HighlightedText, colours_.text);
  // Setting a role sets it in every colour group: a disabled command would be written as an enabled one.
  for (auto role : text_roles) colours.setColor(QPalette::Disabled, role, RibbonDisabledText(colours_));
  setPalette(colours);
  menu_->setPalette(colours);  // a popup takes no colours from its parent
  QPalette strip = help_button_->palette();
  strip.setColor(QPalette::ButtonText, colours_.strip_text);
  strip.setColor(QPalette::WindowText, colours_.strip_text);
  for (auto role : text_roles) strip.setColor(QPalette::Disabled, role, Faded(colours_.strip_text, colours_.strip));
  help_button_->setPalette(strip);
  update();
}

void RibbonBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int body = tabs_widget_->geometry().top() + tabs_widget_->tabBar()->height();
  painter.fillRect(QRect(0, 0, width(), body), colours_.strip);
  QLinearGradient face(0, body, 0, height());
  face.setColorAt(0, colours_.body_top);
  face.setColorAt(1, colours_.body_bottom);
  painter.fillRect(QRect(0, body, width(), height() - body), face);
}

}  // namespace Morrowfell::UI
