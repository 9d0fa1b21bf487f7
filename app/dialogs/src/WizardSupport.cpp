/*
 * Shared building blocks for wizard dialogs: a frame with a picture strip and stacked pages,
 * button rows, a finish page, and helpers for finding prototypes, dating notes and reporting
 * failures. WizardFrame hands back the outer layout and the page stack, and WizardButtons must run
 * before ConnectWizardButtons because the wiring needs the buttons to exist. Widgets are returned
 * through pointer references, so a form can store them in its own fields. No mutable state is kept
 * between calls.
 */
#include <dialogs/WizardSupport.h>

#include <services/ResourcePictures.h>
#include <ui/CommandGuard.h>

#include <corvale/CorvaleDLL.h>
#include <tavui/TavUIDLL.h>

#include <morrowfell/Item.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>

#include <QApplication>
#include <QVBoxLayout>

namespace Morrowfell {

namespace {
constexpr int wizard_strip_picture = 22514;  // the product library's picture for the wizards' strip
}  // namespace

// Only the first date tag is replaced, with the time of the call; a text without the tag comes
// back unchanged.
std::string WizardNotes(int textId) {
  std::string text = TavUIDLL::Instance().LoadString(textId);
  static const std::string tag = "<Date/>";
  const auto at = text.find(tag);
  if (at != std::string::npos) text.replace(at, tag.size(), FormatTimestamp(MessageClockNow()));
  return text;
}

// An entry that exists but holds a null pointer counts as missing, so callers can use the result
// without a null check. The exception is given the requested name.
std::shared_ptr<Item> FindWizardPrototype(const BaseApplication::Factory& factory, const std::string& name) {
  const auto found = factory.find(name);
  if (found == factory.end() || !found->second) throw InvalidArgument(name);
  return found->second;
}

void BroadcastWizardFailure(const std::string& text) {
  SignalManager::Instance().Broadcast(new LeafMessage(text, Message::error), true);
}

// The two steps run through CommandGuard, while Cancel and Finish end the dialog directly. With
// form as the context object, the connections go when the form is destroyed, so a step cannot run
// after it.
void ConnectWizardButtons(QDialog* form, QPushButton* cancel, QPushButton* back, QPushButton* next, QPushButton* finish,
                          std::function<void()> backStep, std::function<void()> nextStep) {
  QObject::connect(cancel, &QPushButton::clicked, form, &QDialog::reject);
  QObject::connect(back, &QPushButton::clicked, form, [step = std::move(backStep)] { UI::CommandGuard::Run(step); });
  QObject::connect(next, &QPushButton::clicked, form, [step = std::move(nextStep)] { UI::CommandGuard::Run(step); });
  QObject::connect(finish, &QPushButton::clicked, form, &QDialog::accept);
}

QStackedWidget* WizardFrame(QDialog* form, QVBoxLayout*& layout) {
  form->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  form->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // Whatever the caller later adds to this layout, such as a button row, lands below the strip and
  // pages.
  layout = new QVBoxLayout(form);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border
  auto* body = new QHBoxLayout;
  auto* strip = new QLabel(form);
  strip->setObjectName("PictureStrip");
  strip->setFixedWidth(96);
  // The picture ends in the strip's colour, so a page taller than the picture continues it.
  strip->setStyleSheet("background-color: #3a6ea5;");
  strip->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  try {
    strip->setPixmap(ResourcePixmap(BitmapResource(wizard_strip_picture, Corvale::CorvaleDLL::Instance())));
  } catch (const std::exception&) {
    // The strip keeps its colour alone.
  }
  body->addWidget(strip);
  auto* pages = new QStackedWidget(form);
  body->addWidget(pages, 1);
  layout->addLayout(body, 1);
  return pages;
}

// Joins hard-wrapped lines with spaces so that the label can wrap at its own width, and keeps
// blank lines as paragraph breaks: "a \nb\n\n\nc" becomes "a b\n\nc".
QString ReflowText(const QString& text) {
  QStringList paragraphs;
  QStringList lines;
  const auto close = [&] {
    // A second blank line in a row finds no lines collected and adds nothing, so a run of them
    // gives a single gap.
    if (!lines.isEmpty()) paragraphs.append(lines.join(' '));
    lines.clear();
  };
  for (const QString& raw : text.split('\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty())
      close();
    else
      lines.append(line);
  }
  // The text need not end in a blank line, so the last paragraph is closed here.
  close();
  return paragraphs.join("\n\n");
}

// The page has no parent until the caller adds it to a page stack, which then owns it.
QWidget* ProjectFinishPage(QLabel*& text) {
  auto* finish = new QWidget;
  finish->setObjectName("Finish");
  auto* layout = new QVBoxLayout(finish);
  text = new QLabel(ReflowText("If you are happy with the selections you have made, click the \n"
                               "Finish button to create the project.\n"
                               "\n"
                               "Alternatively, click the Back button to change your selections."),
                    finish);
  text->setWordWrap(true);
  text->setObjectName("FinishText");
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(text);
  layout->addStretch();
  return finish;
}

// Only OK and Cancel are wired here; the click on Help is left to the caller.
QHBoxLayout* OkCancelHelpButtons(QDialog* box, QPushButton*& ok, QPushButton*& cancel, QPushButton*& help) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  ok = new QPushButton("OK", box);
  cancel = new QPushButton("Cancel", box);
  help = new QPushButton("Help", box);
  ok->setDefault(true);
  for (auto* button : {ok, cancel, help}) row->addWidget(button);
  QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, box, &QDialog::reject);
  return row;
}

QHBoxLayout* WizardButtons(QDialog* form, QPushButton*& cancel, QPushButton*& back, QPushButton*& next,
                           QPushButton*& finish) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  cancel = new QPushButton("Cancel", form);
  back = new QPushButton("&Back", form);
  next = new QPushButton("&Next", form);
  finish = new QPushButton("Finish", form);
  for (auto* button : {cancel, back, next, finish}) {
    // Push buttons in a QDialog are auto-default, so Enter pressed in a page could otherwise click
    // one of them.
    button->setAutoDefault(false);
    row->addWidget(button);
  }
  return row;
}

void CentreOnOwner(QDialog& dialog) {
  // With no active window, or when the dialog itself is active, there is nothing to centre on and
  // its position is left alone.
  if (auto* owner = QApplication::activeWindow(); owner && owner != &dialog) {
    // The size must be settled first, because the offset below is half of it.
    dialog.adjustSize();
    // For an owner centred at (960, 540) and a 400 by 300 dialog, whose rect centre is (199, 149),
    // the corner goes to (761, 391).
    dialog.move(owner->frameGeometry().center() - dialog.rect().center());
  }
}

}  // namespace Morrowfell
