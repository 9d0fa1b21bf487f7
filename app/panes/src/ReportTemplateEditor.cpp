#include <panes/ReportTemplateEditor.h>

#include <ui/CommandGuard.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>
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

bool ReportTemplateEditor::Save(QString* error) {
  std::error_code ec;
  std::filesystem::create_directories(target_.parent_path(), ec);
  const QString path = QString::fromStdString(target_.string());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(editor_->toPlainText().toUtf8()) < 0 || !file.commit()) {
    if (error) *error = QString("The template cannot be saved as %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace Morrowfell
