#pragma once
// The editor of the report template: the template's text, saved as the person's own copy, which the
// report then loads in place of the shipped one.

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>

namespace Morrowfell {

class ReportTemplateEditor : public QDialog {
  Q_OBJECT
 public:
  // Shows the text of `source`; Save writes it to `target`, creating its folder.
  ReportTemplateEditor(const std::filesystem::path& source, const std::filesystem::path& target,
                       QWidget* parent = nullptr);

  QPlainTextEdit* Editor() const { return editor_; }
  // Writes the text whole or not at all; false with the reason when it cannot.
  bool Save(QString* error);

 private:
  std::filesystem::path target_;
  QPlainTextEdit* editor_;
};

}  // namespace Morrowfell
