#pragma once
// A ribbon: an application button with its menu, a quick-access bar, and tabs of captioned groups
// whose buttons are bound to actions (caption, enabled, checked and visible follow the action).

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace Morrowfell::UI {

// The colours a ribbon colour scheme paints with.
struct RibbonColours {
  QColor strip;       // the top row: application button, quick-access bar, tab captions
  QColor strip_text;  // what is written on the top row itself (the help button)
  QColor body_top;    // the face under the tabs, from its top ...
  QColor body_bottom; // ... to its bottom
  QColor group;       // a group's face
  QColor frame;       // a group's border
  QColor text;        // captions of tabs, groups and buttons
  QColor highlight;   // a button under the pointer
};

// The colours of a scheme: "Office2007Blue", "Office2007Black", "Office2007Silver" or
// "Office2007Green"; any other name is taken as the blue scheme.
RibbonColours RibbonSchemeColours(const QString& scheme);
// What a command that cannot run is written in: the scheme's text faded half way towards a group's face,
// apart from the enabled captions and still readable.
QColor RibbonDisabledText(const RibbonColours& colours);

class RibbonGroup : public QFrame {
  Q_OBJECT
 public:
  RibbonGroup(const QString& caption, QWidget* parent);
  QString Caption() const { return caption_; }
  // A large button (picture above the caption) or a small one (three to a column).
  QToolButton* AddAction(QAction* action, bool large = true);
  void AddWidget(QWidget* widget);
  std::vector<QAction*> Actions() const { return actions_; }

 protected:
  // A rounded face and border in the ribbon's colours (the palette's Button and Dark).
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QHBoxLayout* buttons_;
  QVBoxLayout* small_column_ = nullptr;
  int small_count_ = 0;
  std::vector<QAction*> actions_;
};

class RibbonTab : public QWidget {
  Q_OBJECT
 public:
  RibbonTab(const QString& caption, QWidget* parent);
  QString Caption() const { return caption_; }
  RibbonGroup* AddGroup(const QString& caption);
  std::vector<RibbonGroup*> Groups() const { return groups_; }
  RibbonGroup* Group(const QString& caption) const;

 private:
  QString caption_;
  QHBoxLayout* layout_;
  std::vector<RibbonGroup*> groups_;
};

// A heading over a menu's commands, shown whole: a menu leaves a section's text out of its width and
// cuts a heading longer than its commands.
QAction* AddMenuHeading(QMenu& menu, const QString& text);

// The popup of the application button: a column of commands, an extra pane with a titled list
// (the recent projects), and buttons at its foot.
class ApplicationMenu : public QFrame {
  Q_OBJECT
 public:
  explicit ApplicationMenu(QWidget* parent);
  QToolButton* AddAction(QAction* action);
  QToolButton* AddSubmenu(const QString& caption, QMenu* menu, const QIcon& icon = {});
  void AddSeparator();
  QToolButton* AddFooterAction(QAction* action);
  void SetExtraPaneHeader(const QString& header);
  QString ExtraPaneHeader() const;
  QListWidget* ExtraPane() const { return extra_; }
  // The command captions top to bottom, "-" for a separator.
  QStringList CommandCaptions() const;
  void Popup(const QPoint& at);

 signals:
  void ExtraPaneItemClicked(int index);

 private:
  QVBoxLayout* commands_;
  QHBoxLayout* footer_;
  QLabel* header_;
  QListWidget* extra_;
  std::vector<QToolButton*> entries_;  // null for a separator
};

class RibbonBar : public QWidget {
  Q_OBJECT
 public:
  explicit RibbonBar(QWidget* parent);

  RibbonTab* AddTab(const QString& objectName, const QString& caption);
  RibbonTab* Tab(const QString& objectName) const;
  std::vector<RibbonTab*> Tabs() const { return tabs_; }
  void SetTabVisible(RibbonTab* tab, bool visible);
  bool IsTabVisible(RibbonTab* tab) const;
  void SetActiveTab(RibbonTab* tab);
  RibbonTab* ActiveTab() const;

  QToolButton* ApplicationButton() const { return app_button_; }
  // The help button at the right of the ribbon's top row.
  QToolButton* HelpButton() const { return help_button_; }
  ApplicationMenu* Menu() const { return menu_; }
  QToolBar* QuickAccess() const { return quick_access_; }
  // The ribbon's colour scheme ("Office2007Blue", ...): the ribbon and its application menu paint
  // with it, whatever colours the window around them takes.
  void SetColorScheme(const QString& scheme);
  QString ColorScheme() const { return scheme_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTabWidget* tabs_widget_;
  QToolButton* app_button_;
  QToolButton* help_button_;
  ApplicationMenu* menu_;
  QToolBar* quick_access_;
  std::vector<RibbonTab*> tabs_;
  QString scheme_;
  RibbonColours colours_;
};

}  // namespace Morrowfell::UI
