#pragma once
// A table as it is exported: a title, the column headers and the cells of every row, and the writers
// of the four file formats.

#include <QVariant>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

struct Worksheet {
  std::string title;
  // A header may hold a line break between the caption and its unit.
  std::vector<std::string> headers;
  // Cells are numbers (double or int), booleans or texts.
  std::vector<std::vector<QVariant>> rows;
};

enum class WorksheetFormat { xlsx, txt, html, xml };

// The format of a file name by its extension, the text from the last "." of the name, compared exactly:
// ".xlsx", ".txt", ".html", ".xml"; none for anything else.
std::optional<WorksheetFormat> WorksheetFormatOf(const std::filesystem::path& path);

// Tab-separated UTF-8, one line per row, header first.
std::string WorksheetText(const Worksheet& sheet);
// A whole HTML document holding one table.
std::string WorksheetHtml(const Worksheet& sheet);
// An XML spreadsheet (the 2003 schema).
std::string WorksheetXml(const Worksheet& sheet);

// Writes the file; the empty text when it was written and read back whole, else the reason.
std::string WriteWorksheet(const Worksheet& sheet, const std::filesystem::path& path, WorksheetFormat format);

}  // namespace Morrowfell
