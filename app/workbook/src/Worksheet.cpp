/*
 * Turns a Worksheet, which is a title, header texts and rows of QVariant cells, into the bytes of
 * one of four formats and puts them on disk. WriteWorksheet picks the renderer, hands the bytes to
 * WriteFileSafely and reads the file back; an empty result means success, and other text is the
 * reason for the failure. The text, HTML and XML renderers build their output in memory, while the
 * xlsx one works through a scratch file. KindOf sorts cells into numbers, booleans and text for
 * them.
 */
#include <workbook/Worksheet.h>

#include <morrowfell/Numbers.h>
#include <platform/SafeFile.h>

#include <xlsxwriter.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace Morrowfell {

namespace {

enum class CellKind { number, boolean, text };

// A type not listed here, such as float or an unsigned integer, counts as text, and so does an
// invalid QVariant.
CellKind KindOf(const QVariant& cell) {
  switch (cell.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: return CellKind::number;
    case QMetaType::Bool: return CellKind::boolean;
    default: return CellKind::text;
  }
}

std::string CellText(const QVariant& cell) {
  switch (KindOf(cell)) {
    // Integers go through double too, so they are exact up to 2^53.
    case CellKind::number: return FormatNumber(cell.toDouble());
    case CellKind::boolean: return cell.toBool() ? "true" : "false";
    default: return cell.toString().toStdString();
  }
}

// Text cells hold no line breaks or tabs where a line or a tab has a meaning of its own.
std::string OneLine(std::string text) {
  for (char& c : text) {
    // One character is replaced by one space, so the length stays the same and a "\r\n" pair
    // becomes two spaces.
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return text;
}

// Works character by character on the input, so the ampersand of an entity just written is not
// escaped again. The apostrophe stays as it is, so an attribute value built from the result must
// stand in double quotes.
std::string Escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string and no error, so callers have to judge the
  // content.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The library writes to a file of its own naming, and its own temporary files: both beside the
// target, private to the person, never in the shared temporary folder. The file is read back and then
// written over the target like every other file.
std::string XlsxBytes(const Worksheet& sheet, const std::filesystem::path& target, std::string& error) {
  // The optional lets the constructor run inside the try block while the scratch file lives on
  // until its content has been read back.
  std::optional<ScratchFile> scratch;
  try {
    scratch.emplace(target);
  } catch (const FileWriteError& e) {
    error = e.what();
    return std::string();
  }
  // The options hold a plain pointer into this string, so it needs a name and a life as long as
  // the workbook's.
  std::string folder = scratch->Path().parent_path().string();
  lxw_workbook_options options{};
  options.tmpdir = folder.data();
  lxw_workbook* workbook = workbook_new_opt(scratch->Path().c_str(), &options);
  if (!workbook) {
    error = "the spreadsheet could not be started";
    return std::string();
  }
  // Excel allows a sheet name 31 characters and none of those replaced by spaces below.
  std::string name = sheet.title.empty() ? "Sheet1" : sheet.title.substr(0, 31);
  for (char& c : name) {
    if (std::string("[]:*?/\\").find(c) != std::string::npos) c = ' ';
  }
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.c_str());
  // A name can still be refused, for instance for a leading apostrophe; a null name lets the
  // library choose its default.
  if (!worksheet) worksheet = workbook_add_worksheet(workbook, nullptr);
  lxw_format* header = workbook_add_format(workbook);
  // Headers keep their line breaks in this format, and a cell shows them as breaks only with text
  // wrap on.
  format_set_text_wrap(header);
  format_set_bold(header);
  for (std::size_t c = 0; c < sheet.headers.size(); ++c) {
    worksheet_write_string(worksheet, 0, static_cast<lxw_col_t>(c), sheet.headers[c].c_str(), header);
  }
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    // Row 0 holds the headers, so data row 0 goes to sheet row 1.
    const auto row = static_cast<lxw_row_t>(r + 1);
    for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
      const QVariant& cell = sheet.rows[r][c];
      const auto column = static_cast<lxw_col_t>(c);
      switch (KindOf(cell)) {
        case CellKind::number: worksheet_write_number(worksheet, row, column, cell.toDouble(), nullptr); break;
        case CellKind::boolean: worksheet_write_boolean(worksheet, row, column, cell.toBool(), nullptr); break;
        default: worksheet_write_string(worksheet, row, column, cell.toString().toStdString().c_str(), nullptr);
      }
    }
  }
  // Closing writes the file and also frees the workbook, even on an error, so neither it nor its
  // worksheet may be used afterwards.
  const lxw_error result = workbook_close(workbook);
  std::string bytes;
  if (result != LXW_NO_ERROR) {
    error = lxw_strerror(result);
  } else {
    bytes = ReadWhole(scratch->Path());
    if (bytes.empty()) error = "the spreadsheet could not be written";
  }
  return bytes;
}

}  // namespace

// Only the last path component counts and case matters. Searching for the dot by hand makes ".xml"
// an extension even when it is the whole name, where std::filesystem would report none.
std::optional<WorksheetFormat> WorksheetFormatOf(const std::filesystem::path& path) {
  const std::string leaf = path.filename().string();
  const std::size_t dot = leaf.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string extension = leaf.substr(dot);
  if (extension == ".xlsx") return WorksheetFormat::xlsx;
  if (extension == ".txt") return WorksheetFormat::txt;
  if (extension == ".html") return WorksheetFormat::html;
  if (extension == ".xml") return WorksheetFormat::xml;
  return std::nullopt;
}

std::string WorksheetText(const Worksheet& sheet) {
  std::string out;
  const auto line = [&out](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The tab goes before each cell but the first, so three cells give two tabs and none trails.
      if (i) out += '\t';
      out += OneLine(cells[i]);
    }
    out += '\n';
  };
  line(sheet.headers);
  for (const auto& row : sheet.rows) {
    std::vector<std::string> cells;
    cells.reserve(row.size());
    for (const QVariant& cell : row) cells.push_back(CellText(cell));
    line(cells);
  }
  return out;
}

std::string WorksheetHtml(const Worksheet& sheet) {
  std::ostringstream out;
  out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n<title>" << Escaped(sheet.title)
      << "</title>\n</head>\n<body>\n<table border=\"1\">\n<tr>";
  for (const std::string& header : sheet.headers) {
    std::string text = Escaped(header);
    // The break tags go in after the escaping, which would otherwise turn them into visible text.
    // The search may resume at the same place because the tag holds no line break.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
      text.replace(at, 1, "<br/>");
    }
    out << "<th>" << text << "</th>";
  }
  out << "</tr>\n";
  for (const auto& row : sheet.rows) {
    out << "<tr>";
    for (const QVariant& cell : row) out << "<td>" << Escaped(CellText(cell)) << "</td>";
    out << "</tr>\n";
  }
  out << "</table>\n</body>\n</html>\n";
  return out.str();
}

std::string WorksheetXml(const Worksheet& sheet) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
         "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
      << "<Worksheet ss:Name=\"" << Escaped(OneLine(sheet.title.empty() ? "Sheet1" : sheet.title)) << "\">\n<Table>\n";
  // The type is written unescaped, so pass only literals; the text is escaped here and must arrive
  // raw.
  const auto cell = [&out](const char* type, const std::string& text) {
    out << "<Cell><Data ss:Type=\"" << type << "\">" << Escaped(text) << "</Data></Cell>";
  };
  out << "<Row>";
  for (const std::string& header : sheet.headers) cell("String", OneLine(header));
  out << "</Row>\n";
  for (const auto& row : sheet.rows) {
    out << "<Row>";
    for (const QVariant& value : row) {
      switch (KindOf(value)) {
        case CellKind::number: cell("Number", CellText(value)); break;
        // This format spells booleans as 1 and 0, not as the words CellText gives.
        case CellKind::boolean: cell("Boolean", value.toBool() ? "1" : "0"); break;
        default: cell("String", CellText(value));
      }
    }
    out << "</Row>\n";
  }
  out << "</Table>\n</Worksheet>\n</Workbook>\n";
  return out.str();
}

std::string WriteWorksheet(const Worksheet& sheet, const std::filesystem::path& path, WorksheetFormat format) {
  std::string error;
  std::string bytes;
  switch (format) {
    case WorksheetFormat::xlsx: bytes = XlsxBytes(sheet, path, error); break;
    case WorksheetFormat::txt: bytes = WorksheetText(sheet); break;
    case WorksheetFormat::html: bytes = WorksheetHtml(sheet); break;
    case WorksheetFormat::xml: bytes = WorksheetXml(sheet); break;
  }
  // Only the xlsx branch can set an error, and returning here keeps WriteFileSafely from being
  // called with empty bytes.
  if (!error.empty()) return error;
  try {
    WriteFileSafely(path, bytes);
  } catch (const std::exception& e) {
    return e.what();
  }
  // Success is reported only for a file that reads back as written.
  if (ReadWhole(path) != bytes) return "the file did not read back as written";
  return std::string();
}

}  // namespace Morrowfell
