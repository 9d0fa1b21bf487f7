/*
 * A dialog that loads the text of one template file and saves it under a target path, which may be
 * another file. The Save button calls Save and closes the dialog only when that succeeds; after a
 * failure the text stays open with a warning. The text is not parsed on the way.
 */
#include <panes/ReportTemplateEditor.h>

#include <services/SavedFiles.h>
#include <ui/CommandGuard.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace Morrowfell {

ReportTemplateEditor::ReportTemplateEditor(const std::filesystem::path& source, const std::filesystem::path& target,
                                           QWidget* parent)
    : QDialog(parent), target_(target) {
  setWindowTitle("Template Editor");
  setObjectName("ReportTemplateEditor");
  resize(800, 600);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QString("Saved as %1").arg(QString::fromStdString(target.string())), this);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  editor_ = new QPlainTextEdit(this);
  editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFile file(QString::fromStdString(source.string()));
  // The text is read as UTF-8 here and written back as UTF-8 by Save.
  if (file.open(QIODevice::ReadOnly)) editor_->setPlainText(QString::fromUtf8(file.readAll()));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Close, this);
  layout->addWidget(label);
  layout->addWidget(editor_, 1);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    UI::CommandGuard::Run([this] {
      QString error;
      if (Save(&error)) {
        accept();
      } else {
        QMessageBox::warning(this, windowTitle(), error);
      }
    });
  });
}

// Returns false on failure and puts the reason in error, which may be null.
bool ReportTemplateEditor::Save(QString* error) {
  std::error_code ec;
  // The result in ec is not looked at: if the folder could not be made, the reason comes from
  // SaveFile, where an empty string means success.
  std::filesystem::create_directories(target_.parent_path(), ec);
  // Needs a name of its own, because the view given to SaveFile points into these bytes.
  const QByteArray text = editor_->toPlainText().toUtf8();
  const std::string reason =
      SaveFile(target_, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  if (!reason.empty()) {
    if (error) {
      *error = QString("The template cannot be saved as %1: %2")
                   .arg(QString::fromStdString(target_.string()), QString::fromStdString(reason));
    }
    return false;
  }
  return true;
}

}  // namespace Morrowfell
