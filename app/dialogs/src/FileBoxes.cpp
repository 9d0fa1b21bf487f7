/*
 * Asks the user for a file to open or to save, and reports 1 with the name stored or 2 for no
 * choice. The constructors fill a request, Execute passes it to Ask, and Ask gives it to the
 * installed chooser or else to a Qt file dialog. Filters arrive as pipe-separated pairs of caption
 * and patterns and are rewritten for Qt. The export boxes are save boxes whose texts come from the
 * string table.
 */
#include <dialogs/FileBoxes.h>

#include <tavui/TavUIDLL.h>

#include <QApplication>
#include <QFileDialog>

#include <filesystem>
#include <sstream>
#include <vector>

namespace Morrowfell {

namespace {

// Empty until SetFileChooser is called; while it is empty, Ask opens the Qt dialog.
FileChooser& Chooser() {
  static FileChooser chooser;
  return chooser;
}

// Empty text gives no parts, and a separator at the very end adds no empty part: "a|b|" gives a
// and b. Empty parts in between are kept, so captions and patterns stay in step.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

// An installed chooser gets the request unchanged, with the filter still in its pipe-separated
// form. No value means that the user chose nothing.
std::optional<std::string> Ask(const FileBoxRequest& request) {
  if (Chooser()) return Chooser()(request);
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile lets the user type the name of a file that does not exist yet, while ExistingFile
  // limits opening to files that do.
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(QString::fromStdString(QtFilter(request.filter)));
  dialog.setDefaultSuffix(QString::fromStdString(request.default_extension));
  if (!request.initial_file.empty()) dialog.selectFile(QString::fromStdString(request.initial_file));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

void SetFileChooser(FileChooser chooser) { Chooser() = std::move(chooser); }

// Reads the parts in pairs, and a last caption without patterns is dropped. "Plans|*.a;*.b|All
// (*.*)|*.*" becomes "Plans (*.a *.b);;All (*.*)": semicolons turn into spaces, and a caption that
// already has a bracket is used as it stands, without its patterns.
std::string QtFilter(const std::string& filter) {
  const auto parts = Split(filter, '|');
  std::string result;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (!result.empty()) result += ";;";
    std::string patterns = parts[i + 1];
    for (auto& c : patterns) {
      if (c == ';') c = ' ';
    }
    result += parts[i].find('(') != std::string::npos ? parts[i] : parts[i] + " (" + patterns + ")";
  }
  return result;
}

// Looks for a dot in the file name alone, so one in a folder name does not count: "v1.2/site" with
// "prj" becomes "v1.2/site.prj", while "site.old" stays as it is.
std::string WithDefaultExtension(const std::string& file, const std::string& extension) {
  if (file.empty() || extension.empty()) return file;
  const std::string name = std::filesystem::path(file).filename().string();
  if (name.find('.') != std::string::npos) return file;
  return file + "." + extension;
}

OpenProjectBox::OpenProjectBox(const std::string& filter)
    : OpenProjectBox(TavUIDLL::Instance().LoadString(10008), filter, "") {}

OpenProjectBox::OpenProjectBox(const std::string& title, const std::string& filter,
                               const std::string& defaultExtension) {
  request_.title = title;
  request_.filter = filter;
  request_.default_extension = defaultExtension;
}

// An empty name counts as a cancel. The stored name changes only on success, so after a cancel it
// is still the one from before.
int OpenProjectBox::Execute() {
  const auto chosen = Ask(request_);
  if (!chosen || chosen->empty()) return 2;
  file_name_ = *chosen;
  return 1;
}

SaveProjectAsBox::SaveProjectAsBox(const std::string& filter, const std::string& defaultExtension,
                                   const std::string& initialFile)
    : SaveProjectAsBox(TavUIDLL::Instance().LoadString(10009), filter, defaultExtension, initialFile) {}

SaveProjectAsBox::SaveProjectAsBox(const std::string& title, const std::string& filter,
                                   const std::string& defaultExtension, const std::string& initialFile) {
  request_.save = true;
  request_.title = title;
  request_.filter = filter;
  request_.default_extension = defaultExtension;
  request_.initial_file = initialFile;
}

int SaveProjectAsBox::Execute() {
  const auto chosen = Ask(request_);
  if (!chosen || chosen->empty()) return 2;
  // Applied to the answer whatever its source, since an installed chooser may return a name
  // without an extension.
  file_name_ = WithDefaultExtension(*chosen, request_.default_extension);
  return 1;
}

ExportWorksheetBox::ExportWorksheetBox()
    : SaveProjectAsBox(TavUIDLL::Instance().LoadString(10010), TavUIDLL::Instance().LoadString(10011),
                       TavUIDLL::Instance().LoadString(10012), std::string()) {}

ExportGraphBox::ExportGraphBox()
    : SaveProjectAsBox(TavUIDLL::Instance().LoadString(10016), TavUIDLL::Instance().LoadString(10017),
                       TavUIDLL::Instance().LoadString(10018), std::string()) {}

}  // namespace Morrowfell
