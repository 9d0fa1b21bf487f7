/*
 * Renames an item through a small dialog that comes back until the item accepts the new name or
 * the user cancels. Execute collects the names other items use, presets the form and leaves the
 * decision to UniqueRename; a refusal is broadcast and the form is shown again. The form also
 * cancels itself when its window loses activation, and the flags activated_ and closing_ keep it
 * from doing so while it is opening or closing.
 */
#include <dialogs/NameEditor.h>

#include <services/TagReplacement.h>

#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>

#include <QGuiApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <stdexcept>
#include <vector>

namespace Morrowfell {

namespace {

NameEditor::Runner& CurrentRunner() {
  static NameEditor::Runner runner;
  return runner;
}

// The ampersand marks the shortcut letter, and SetName replaces the tag with the item's name.
const char* const label_text = "&Rename '<Name/>' as:";

}  // namespace

// No parent: the editor's shared pointer alone owns the form.
TMfRenameBox::TMfRenameBox() : QDialog(nullptr) {
  setObjectName("MfRenameBox");
  setWindowTitle("Rename");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  resize(377, 83);
  auto* outer = new QVBoxLayout(this);
  auto* group = new QGroupBox(this);
  group->setObjectName("MainGroupBox");
  outer->addWidget(group);
  auto* layout = new QHBoxLayout(group);
  auto* icon = new QLabel(group);
  icon->setObjectName("DialogIcon");
  icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
  layout->addWidget(icon, 0, Qt::AlignTop);

  auto* column = new QVBoxLayout;
  name_label_ = new QLabel(label_text, group);
  name_label_->setObjectName("NameLabel");
  // As plain text, a name that contains angle brackets is shown as typed and not read as markup.
  name_label_->setTextFormat(Qt::PlainText);
  name_edit_ = new QLineEdit(group);
  name_edit_->setObjectName("NameEdit");
  name_edit_->setMinimumWidth(329);
  // The label's shortcut has no effect of its own; the buddy is the field that gets the focus.
  name_label_->setBuddy(name_edit_);
  column->addWidget(name_label_);
  column->addWidget(name_edit_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  help_button_ = new QPushButton("Help", group);
  help_button_->setObjectName("HelpButton");
  help_button_->setEnabled(false);
  help_button_->setVisible(false);
  cancel_button_ = new QPushButton("Cancel", group);
  cancel_button_->setObjectName("CancelButton");
  ok_button_ = new QPushButton("OK", group);
  ok_button_->setObjectName("OKButton");
  ok_button_->setDefault(true);
  for (auto* button : {help_button_, cancel_button_, ok_button_}) buttons->addWidget(button);
  column->addLayout(buttons);
  layout->addLayout(column, 1);
  connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
}

TMfRenameBox::~TMfRenameBox() = default;

// Starts from label_text each time and not from the label's present text, where the tag is already
// gone after the first call.
void TMfRenameBox::SetName(const std::string& name) {
  std::string caption = label_text;
  SubstituteTag(caption, "<Name/>", name);
  name_label_->setText(QString::fromStdString(caption));
  name_edit_->setText(QString::fromStdString(name));
}

std::string TMfRenameBox::NewName() const { return name_edit_->text().toStdString(); }

// Clearing activated_ makes each showing wait for its own activation before a deactivation can
// cancel it. The whole name is selected so that typing replaces it.
void TMfRenameBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  activated_ = false;
  name_edit_->setFocus();
  name_edit_->selectAll();
}

// Losing activation counts as Cancel only if the window was active, is still visible and is not
// already closing. The flag is cleared before reject() so that a further deactivation does not
// reject again.
bool TMfRenameBox::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    activated_ = true;
  } else if (event->type() == QEvent::WindowDeactivate && activated_ && isVisible() && !closing_) {
    activated_ = false;
    reject();
  }
  return QDialog::event(event);
}

// Both accept and reject end here, and hiding the window can deactivate it. Without closing_ that
// event could call reject() in the middle of an accept. It is cleared afterwards because Execute
// may show the same form again.
void TMfRenameBox::done(int result) {
  closing_ = true;
  QDialog::done(result);
  closing_ = false;
}

// The form with its way back to the editor and the names in use of the current rename.
class NameEditor::Impl : public TMfRenameBox {
 public:
  explicit Impl(NameEditor* owner) : editor(owner) {}
  NameEditor* editor;
  std::vector<std::string> names_in_use;
};

void NameEditor::SetRunner(Runner runner) { CurrentRunner() = std::move(runner); }

NameEditor::NameEditor() : impl_(std::make_shared<Impl>(this)) {}

NameEditor::~NameEditor() = default;

TMfRenameBox& NameEditor::Form() const { return *impl_; }

const std::vector<std::string>& NameEditor::NamesInUse() const { return impl_->names_in_use; }

// Returns 1 once the item is renamed and 2 when the user cancels. An exception other than Error
// ends the loop and goes to the caller.
int NameEditor::Execute(std::shared_ptr<Item> item, std::shared_ptr<BaseDocument> document) {
  if (!item || !document) throw std::invalid_argument("NameEditor::Execute");
  auto& form = *impl_;
  const std::string old_name = item->Name();
  // Every item bearing the edited item's name is left out, the item itself among them.
  auto& names = form.names_in_use;
  // The list lives in the form and outlasts a call, so names from an earlier rename have to go
  // first.
  names.clear();
  for (const auto& other : document->Items()) {
    if (other && other->Name() != old_name) names.push_back(other->Name());
  }
  form.SetName(old_name);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Puts the middle of the form on the middle of the usable screen. On an area of 1920 by 1080
    // at the origin, a form of 377 by 83 goes to (959 - 188, 539 - 41) = (771, 498).
    form.move(screen->availableGeometry().center() - form.rect().center());
  }
  // The name was set before the loop, so after a refusal the field still holds what the user typed
  // and can be corrected.
  for (;;) {
    const int shown = CurrentRunner() ? CurrentRunner()(form) : form.exec();
    if (shown != QDialog::Accepted) return 2;
    try {
      item->UniqueRename(form.NewName(), names);
      return 1;
    } catch (const Error& error) {
      SignalManager::Instance().Broadcast(std::make_shared<LeafMessage>(error.what(), 2), false);
    }
  }
}

int RenameItem(const std::shared_ptr<Item>& item, const std::shared_ptr<BaseDocument>& document) {
  return NameEditor().Execute(item, document);
}

}  // namespace Morrowfell
