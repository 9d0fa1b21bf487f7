#pragma once
// Small helpers shared by the wizards: the dated notes of the items a run makes, the prototype
// look-up by name, the report of a failed run, the row of wizard buttons and the placing of a form.

#include <morrowfell/BaseApplication.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>

namespace Morrowfell {

class Item;

// The user-interface text of that number with its first "<Date/>" replaced by the local date and
// time of the message clock ("2010-Feb-25 14:03:07").
std::string WizardNotes(int textId);

// The prototype registered under exactly that name; InvalidArgument made with the name otherwise.
std::shared_ptr<Item> FindWizardPrototype(const BaseApplication::Factory& factory, const std::string& name);

// Broadcasts the text as one error message placed under the newest log entry.
void BroadcastWizardFailure(const std::string& text);

// The buttons along the foot of a wizard form, in a row: Cancel, Back, Next and Finish.
QHBoxLayout* WizardButtons(QDialog* form, QPushButton*& cancel, QPushButton*& back, QPushButton*& next,
                           QPushButton*& finish);

// Cancel rejects and Finish accepts the form; Back and Next run their steps through the command guard.
void ConnectWizardButtons(QDialog* form, QPushButton* cancel, QPushButton* back, QPushButton* next, QPushButton* finish,
                          std::function<void()> backStep, std::function<void()> nextStep);

// The frame of the project and calculation wizards: a fixed-size form with a picture strip beside the
// stack of pages; the form's outer layout is given back for the row of buttons.
QStackedWidget* WizardFrame(QDialog* form, QVBoxLayout*& layout);

// The last page of the project and calculation wizards: the closing words (text) above a stretch.
QWidget* ProjectFinishPage(QLabel*& text);

// The text as a wrapping label should show it: a single line break inside a paragraph becomes a space
// (spaces around it fold into one), a blank line stays a paragraph break; ends are trimmed.
QString ReflowText(const QString& text);

// The OK, Cancel and Help buttons along the foot of a box, right-aligned; OK is the default and accepts the
// box, Cancel rejects it. Help is left to the box.
QHBoxLayout* OkCancelHelpButtons(QDialog* box, QPushButton*& ok, QPushButton*& cancel, QPushButton*& help);

// Places a form that has no parent over the centre of the active window.
void CentreOnOwner(QDialog& dialog);

}  // namespace Morrowfell
