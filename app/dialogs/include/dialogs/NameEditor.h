#pragma once
// The name editor: the small modal box in which one item of the project is renamed. The new name goes
// to the item's unique rename with the names of the project's other items; a refused name is reported
// on the message board and the box comes back with the text the user typed.

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Morrowfell {

class BaseDocument;
class Item;

// The form: the old name in its label, the new one in the edit box.
class TMfRenameBox : public QDialog {
 public:
  TMfRenameBox();
  ~TMfRenameBox() override;

  // Puts the name into the label's "<Name/>" and into the edit box.
  void SetName(const std::string& name);
  // The edit box's text as typed (nothing trimmed).
  std::string NewName() const;

  QLabel* NameLabel() const { return name_label_; }
  QLineEdit* NameEdit() const { return name_edit_; }
  QPushButton* OKButton() const { return ok_button_; }
  QPushButton* CancelButton() const { return cancel_button_; }
  QPushButton* HelpButton() const { return help_button_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void done(int result) override;

 private:
  QLabel* name_label_;
  QLineEdit* name_edit_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
  QPushButton* help_button_;
  // The box closes when it loses the activation, but only one that it has had: a box shown while the
  // program itself is in the background stays open.
  bool activated_ = false;
  // Set while OK or Cancel hides the box: the box gives up the activation as it hides, and that
  // must not turn an OK into a cancel.
  bool closing_ = false;
};

class NameEditor {
 public:
  // Shows the form and gives its result; the form's own modal loop when none is set (tests fill the
  // form in its place). Called once for every showing of the box.
  typedef std::function<int(TMfRenameBox& form)> Runner;
  static void SetRunner(Runner runner);

  NameEditor();
  ~NameEditor();
  NameEditor(const NameEditor&) = delete;
  NameEditor& operator=(const NameEditor&) = delete;

  // 1 once the item bears the new name, 2 when cancelled. A name the item refuses (empty, or borne by
  // another item of the document) is broadcast as an error and the box is shown again. A null item or
  // document: std::invalid_argument "NameEditor::Execute".
  int Execute(std::shared_ptr<Item> item, std::shared_ptr<BaseDocument> document);

  // The names the last Execute offered as taken, in the document's order.
  const std::vector<std::string>& NamesInUse() const;

  class Impl;
  TMfRenameBox& Form() const;

 private:
  std::shared_ptr<Impl> impl_;
};

// Renames the item of the document through the name editor: 1 when renamed, 2 when cancelled.
int RenameItem(const std::shared_ptr<Item>& item, const std::shared_ptr<BaseDocument>& document);

}  // namespace Morrowfell
