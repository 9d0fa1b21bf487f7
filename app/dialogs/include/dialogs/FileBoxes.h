#pragma once
// The project file boxes. Execute gives 1 when a file was chosen and 2 when cancelled. Filters are
// written "Description|pattern|Description|pattern".

#include <functional>
#include <optional>
#include <string>

namespace Morrowfell {

// What a file box asks the person; the program shows a file dialog, tests answer in its place.
struct FileBoxRequest {
  bool save = false;
  std::string title;
  std::string filter;
  std::string default_extension;
  std::string initial_file;
};
typedef std::function<std::optional<std::string>(const FileBoxRequest&)> FileChooser;

// Replaces the file dialog (an empty chooser restores it).
void SetFileChooser(FileChooser chooser);
// "A|*.a|B|*.b" -> "A (*.a);;B (*.b)"; a description that already names its pattern is kept.
std::string QtFilter(const std::string& filter);
// Appends ".ext" when the chosen name has no extension of its own.
std::string WithDefaultExtension(const std::string& file, const std::string& extension);

class OpenProjectBox {
 public:
  // The title is the user-interface library's "Open Project" text.
  explicit OpenProjectBox(const std::string& filter);
  OpenProjectBox(const std::string& title, const std::string& filter, const std::string& defaultExtension);
  int Execute();
  std::string FileName() const { return file_name_; }

 private:
  FileBoxRequest request_;
  std::string file_name_;
};

class SaveProjectAsBox {
 public:
  // The title is the user-interface library's "Save Project As" text.
  SaveProjectAsBox(const std::string& filter, const std::string& defaultExtension, const std::string& initialFile);
  SaveProjectAsBox(const std::string& title, const std::string& filter, const std::string& defaultExtension,
                   const std::string& initialFile);
  int Execute();
  std::string FileName() const { return file_name_; }

 private:
  FileBoxRequest request_;
  std::string file_name_;
};

// The save box of the workbook's table export: title, filter and extension are the user-interface
// library's export texts.
class ExportWorksheetBox : public SaveProjectAsBox {
 public:
  ExportWorksheetBox();
};

// The save box of the graph paper's picture export, with the user-interface library's texts.
class ExportGraphBox : public SaveProjectAsBox {
 public:
  ExportGraphBox();
};

}  // namespace Morrowfell
