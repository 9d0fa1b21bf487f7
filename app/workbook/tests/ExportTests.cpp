/*
 * Checks the export of the soils table, from the choice of format by file name to the content of
 * the written file. ExportFixture opens a project with one sand and one clay; most tests then
 * export through the grid or the export action and look at the posted messages and at the files in
 * a folder of their own. The helpers read the files without the writer's code: TextRows splits
 * lines at tabs, ElementTexts parses XML and HTML, and ZipMember unpacks the parts of an xlsx,
 * which ElementTexts can then read.
 */
#include "WorkbookFixture.h"

#include <workbook/Worksheet.h>

#include <dialogs/FileBoxes.h>

#include <QFile>
#include <QXmlStreamReader>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Morrowfell::Testing {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads a little-endian number from its highest byte down, so the bytes 34 12 (hex) with size 2
// give 0x12 and then 0x1234. Size may be at most 4, and a position past the end throws through
// at().
std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

// One member of a zip archive, found through its central directory; "" when it is not there.
std::string ZipMember(const std::string& zip, const std::string& name) {
  // The end record stands last in the archive, so the search runs from the back; the same four
  // bytes could also turn up in packed data. It holds the entry count at offset 10 and the start
  // of the central directory at offset 16.
  const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
  if (end == std::string::npos) return "";
  std::size_t entry = Le(zip, end + 16, 4);
  const std::uint32_t count = Le(zip, end + 10, 2);
  for (std::uint32_t i = 0; i < count; ++i) {
    // A central directory record has 46 fixed bytes, followed by the name, the extra field and the
    // comment. All three lengths are needed to step to the next record, even when only the name is
    // compared.
    const std::uint32_t method = Le(zip, entry + 10, 2);
    const std::uint32_t packed = Le(zip, entry + 20, 4);
    const std::uint32_t size = Le(zip, entry + 24, 4);
    const std::uint32_t name_length = Le(zip, entry + 28, 2);
    const std::uint32_t extra = Le(zip, entry + 30, 2);
    const std::uint32_t comment = Le(zip, entry + 32, 2);
    const std::uint32_t local = Le(zip, entry + 42, 4);
    if (zip.substr(entry + 46, name_length) == name) {
      // The local header has 30 fixed bytes and its own name and extra lengths, which may differ
      // from those in the directory, so they are read again. With local at 100, a name of 20 bytes
      // and no extra field, the data starts at 150.
      const std::size_t data = local + 30 + Le(zip, local + 26, 2) + Le(zip, local + 28, 2);
      // Method 0 means stored without compression, so the bytes can be cut out directly.
      if (method == 0) return zip.substr(data, size);
      std::string out(size, '\0');
      z_stream stream{};
      // Negative window bits select raw deflate data, since zip members carry no zlib header.
      inflateInit2(&stream, -MAX_WBITS);
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + data));
      stream.avail_in = packed;
      stream.next_out = reinterpret_cast<Bytef*>(out.data());
      stream.avail_out = size;
      // One call is enough because the output buffer already has the full unpacked size.
      inflate(&stream, Z_FINISH);
      inflateEnd(&stream);
      return out;
    }
    entry += 46 + name_length + extra + comment;
  }
  return "";
}

// Empty cells count, also at the end of a line: "a\t\tb" gives "a", "" and "b", and a line without
// a tab gives one cell. The newline that ends the text adds no row.
std::vector<std::vector<std::string>> TextRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      cells.push_back(line.substr(start, tab - start));
    }
    cells.push_back(line.substr(start));
    rows.push_back(cells);
  }
  return rows;
}

// The texts of the elements of that name, in document order; empty when the XML is not well formed.
std::vector<std::string> ElementTexts(const std::string& xml, const QString& element) {
  std::vector<std::string> texts;
  QXmlStreamReader reader(QByteArray::fromStdString(xml));
  while (!reader.atEnd()) {
    // Child elements are included because a header cell in the HTML holds a break tag, which would
    // otherwise be an error. A matching element is consumed whole, so one nested in another of the
    // same name is not listed separately.
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element) {
      texts.push_back(reader.readElementText(QXmlStreamReader::IncludeChildElements).toStdString());
    }
  }
  // After a parse error the texts gathered so far are dropped for a single one with the reader's
  // reason, so a failed comparison shows the cause.
  if (reader.hasError()) return {"malformed: " + reader.errorString().toStdString()};
  return texts;
}

class ExportFixture : public WorkbookFixture {
 protected:
  void SetUp() override {
    WorkbookFixture::SetUp();
    // The process id keeps test runs going on at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("workbook-export-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The name holds the four characters that the HTML and XML writers have to escape.
    auto sand = Add(std::make_shared<Sand>("Sand <1> & \"a\"", ""));
    sand->SetWetWeight(19.5 * SIUnits::kN_per_m3);
    Add(std::make_shared<Clay>("Clay 1", ""));
    // The soils are added first because opening the project is what fills the soils sheet.
    Open();
    grid = workbook->SoilsGrid();
    workbook->PageControl()->setCurrentIndex(8);
  }
  void TearDown() override {
    // The chooser is set outside the fixture, and one test's chooser refers to a local variable,
    // so it must not outlive the test.
    SetFileChooser(nullptr);
    std::filesystem::remove_all(folder);
    WorkbookFixture::TearDown();
  }

  std::filesystem::path folder;
  TMfGrid* grid = nullptr;
};

}  // namespace

TEST(WorksheetFormat, ChosenByTheExactTextAfterTheLastDotOfTheName) {
  const struct {
    const char* path;
    std::optional<WorksheetFormat> format;
  } cases[] = {{"/a/b.xlsx", WorksheetFormat::xlsx}, {"/a/b.txt", WorksheetFormat::txt},
               {"/a/b.html", WorksheetFormat::html}, {"/a/b.xml", WorksheetFormat::xml},
               {"/a/.xml", WorksheetFormat::xml},    {"/a/b.tar.txt", WorksheetFormat::txt},
               {"/a/b.XLSX", std::nullopt},          {"/a/b.csv", std::nullopt},
               {"/a/b.htm", std::nullopt},           {"/a.txt/b", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(WorksheetFormatOf(c.path), c.format) << c.path;
}

TEST_F(ExportFixture, EachFormatWritesTheVisibleColumnsOfEveryRowAndReportsTheFile) {
  // Columns shown by default: 1-4, 6, 9, 10 and 12-14.
  const std::size_t shown = 10;
  // Hidden columns leave no gap in the output: position 4 is column 6, the unit weight, and
  // position 7 is column 12, an undrained value that a sand does not have.
  for (const char* name : {"soils.xlsx", "soils.txt", "soils.html", "soils.xml"}) {
    posted.clear();
    const std::filesystem::path path = folder / name;
    grid->ExportToFile(path.string());
    ASSERT_EQ(posted.size(), 1u) << name;
    EXPECT_EQ(posted[0].text, "Saved '" + path.string() + "'");
    EXPECT_EQ(posted[0].severity, 0);
    EXPECT_TRUE(posted[0].flag);
    const std::string bytes = ReadFile(path);
    ASSERT_FALSE(bytes.empty()) << name;
    const std::string extension = path.extension().string();
    if (extension == ".txt") {
      const auto rows = TextRows(bytes);
      ASSERT_EQ(rows.size(), 3u);
      EXPECT_EQ(rows[0].size(), shown);
      // The caption's line break has become a space, because a line is a row in this format.
      EXPECT_EQ(rows[0][4], "Saturated unit weight (kN/m³)");
      EXPECT_EQ(rows[1][0], "Sand <1> & \"a\"");
      EXPECT_EQ(rows[1][4], "19.5");
      EXPECT_EQ(rows[1][7], "-");
      EXPECT_EQ(rows[2][0], "Clay 1");
    } else if (extension == ".xml") {
      const auto cells = ElementTexts(bytes, "Data");
      // Headers and cells are all Data elements, so the first ten are the headers and the sand's
      // cells start at index 10.
      ASSERT_EQ(cells.size(), 3 * shown);
      EXPECT_EQ(cells[shown], "Sand <1> & \"a\"");
      EXPECT_EQ(cells[shown + 4], "19.5");
      // The parsed texts do not tell the type, so the raw bytes are searched to show that the
      // value is stored as a number.
      EXPECT_NE(bytes.find("<Data ss:Type=\"Number\">19.5</Data>"), std::string::npos);
    } else if (extension == ".html") {
      const auto headers = ElementTexts(bytes, "th");
      const auto cells = ElementTexts(bytes, "td");
      ASSERT_EQ(headers.size(), shown);
      ASSERT_EQ(cells.size(), 2 * shown);
      EXPECT_EQ(headers[4], "Saturated unit weight(kN/m³)");  // the <br/> between them
      EXPECT_EQ(cells[0], "Sand <1> & \"a\"");
      EXPECT_EQ(cells[4], "19.5");
    } else {
      // An xlsx keeps its texts in a shared part and only refers to them from the sheet, while
      // numbers stand in the sheet itself.
      const std::string strings = ZipMember(bytes, "xl/sharedStrings.xml");
      const std::string sheet = ZipMember(bytes, "xl/worksheets/sheet1.xml");
      ASSERT_FALSE(sheet.empty());
      const auto texts = ElementTexts(strings, "t");
      EXPECT_NE(std::find(texts.begin(), texts.end(), "Sand <1> & \"a\""), texts.end());
      EXPECT_NE(std::find(texts.begin(), texts.end(), "Saturated unit weight\n(kN/m³)"), texts.end());
      EXPECT_NE(sheet.find("<v>19.5</v>"), std::string::npos);
      EXPECT_EQ(ElementTexts(sheet, "row").size(), 3u);
      EXPECT_NE(ZipMember(bytes, "xl/workbook.xml").find("name=\"Soils\""), std::string::npos);
    }
  }
}

TEST_F(ExportFixture, AnyOtherExtensionOrAFailedWriteReportsTheFailureAndWritesNothing) {
  const struct {
    std::filesystem::path path;
    bool reason;
  } cases[] = {{folder / "soils.XLSX", false},
               {folder / "soils.csv", false},
               {folder / "soils", false},
               {folder / "missing" / "soils.txt", true}};
  for (const auto& c : cases) {
    posted.clear();
    grid->ExportToFile(c.path.string());
    EXPECT_FALSE(std::filesystem::exists(c.path)) << c.path;
    ASSERT_EQ(posted.size(), 1u) << c.path;
    EXPECT_EQ(posted[0].severity, 2);
    EXPECT_TRUE(posted[0].flag);
    const std::string prefix = "Could not save '" + c.path.string() + "'. ";
    EXPECT_EQ(posted[0].text.substr(0, prefix.size()), prefix);
    // An unsupported extension gives the bare prefix; a write that fails adds its reason after it.
    EXPECT_EQ(posted[0].text.size() > prefix.size(), c.reason) << posted[0].text;
  }
}

// The workbook is staged beside its file and private to the person: the shared temporary folder
// plays no part, so one that is missing changes nothing, and a failure names the file.
TEST_F(ExportFixture, AnXlsxIsStagedBesideItsFileNotInTheSharedTemporaryFolder) {
  const char* const was = std::getenv("TMPDIR");
  // The value is copied because setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
  ::setenv("TMPDIR", (folder / "no-such-folder").c_str(), 1);
  const std::filesystem::path path = folder / "soils.xlsx";
  const std::filesystem::path missing = folder / "missing" / "soils.xlsx";
  posted.clear();
  grid->ExportToFile(path.string());
  grid->ExportToFile(missing.string());
  // The variable is restored before the first assertion, since a failing ASSERT leaves the test at
  // once and later tests would run with the changed folder. If it was not set before, it is
  // removed, not set to an empty text.
  if (saved) {
    ::setenv("TMPDIR", saved->c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].text, "Saved '" + path.string() + "'");
  EXPECT_NE(ZipMember(ReadFile(path), "xl/sharedStrings.xml").find("Clay 1"), std::string::npos);
  EXPECT_EQ(posted[1].text, "Could not save '" + missing.string() + "'. No such file or directory");
  // Nothing is left beside it.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // The scratch file is gone, and the failed export has not created the "missing" folder either.
  EXPECT_EQ(names, std::vector<std::string>{"soils.xlsx"});
}

TEST_F(ExportFixture, TheExportBoxWritesTheChosenFileAndCancellingDoesNothing) {
  const std::filesystem::path path = folder / "chosen.txt";
  // An empty optional stands for a box that was cancelled.
  SetFileChooser([](const FileBoxRequest&) { return std::optional<std::string>(); });
  workbook->ExportActionExecute(workbook->ExportAction());
  EXPECT_TRUE(posted.empty());
  SetFileChooser([&path](const FileBoxRequest&) { return std::optional<std::string>(path.string()); });
  workbook->ExportActionUpdate(workbook->ExportAction());
  EXPECT_TRUE(workbook->ExportAction()->isEnabled());
  workbook->ExportActionExecute(workbook->ExportAction());
  EXPECT_TRUE(std::filesystem::exists(path));
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].severity, 0);
}

TEST_F(ExportFixture, HiddenColumnsStayOutAndBooleansAreWrittenAsSuch) {
  grid->View()->setColumnHidden(10, false);  // the soil's flag
  // Column index 10 is hidden by default, so showing it makes eleven columns. The visible indexes
  // are then 0 to 3, 5, 8, 9 and 10, which puts the flag at position 7.
  const Worksheet sheet = grid->Sheet("Soils");
  ASSERT_EQ(sheet.headers.size(), 11u);
  EXPECT_EQ(sheet.rows[0][7].typeId(), QMetaType::Bool);
  const auto rows = TextRows(WorksheetText(sheet));
  // Text row 0 holds the headers, so the sand, row 0 of the sheet, is row 1 here.
  EXPECT_EQ(rows[1][7], "false");
}

}  // namespace Morrowfell::Testing
