#include <gtest/gtest.h>
#include <platform/Resource.h>
#include <tavui/TavUIDLL.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

using Morrowfell::TavUIDLL;

namespace {

struct TextCase {
  int id;
  const char* text;
};

// Every text the program loads from this library, with its wording.
const TextCase all_texts[] = {
    {10000, "No project open"},
    {10001, "No scenario selected"},
    {10002, "No item selected"},
    {10004, "New project (not saved)"},
    {10005, "The file <Path/> already exists. Do you want to replace it?"},
    {10008, "Open Project"},
    {10009, "Save Project As"},
    {10010, "Export Worksheet"},
    {10011,
     "Excel workbook (*.xlsx)|*.xlsx|Text file (*.txt)|*.txt|Web page (*.html)|*.html|XML file "
     "(*.xml)|*.xml"},
    {10012, "xlsx"},
    {10013, "Save Messages As"},
    {10014, "Text file (*.txt)|*.txt|All files (*.*)|*.*"},
    {10015, "txt"},
    {10016, "Export Graph"},
    {10017, "SVG picture (*.svg)|*.svg|PNG picture (*.png)|*.png|Bitmap (*.bmp)|*.bmp"},
    {10018, "svg"},
    {10026, "Graph Paper"},
    {10027, "Message Board"},
    {10028, "Project Manager"},
    {10029, "Property Inspector"},
    {10030, "Stockyard"},
    {10031, "Workbook"},
    {10032, "Sample Values"},
    {10036, "&Create <Name/>"},
    {10037, "Created by the Project Wizard on <Date/>"},
    {10038, "Created by the Borehole Wizard on <Date/>"},
    {10039, "Created by the Action Wizard on <Date/>"},
    {10040, "Created by the Calculation Wizard on <Date/>"},
    {10041, "The message could not be copied to the clipboard"},
    {10042, "The file <File/> could not be found"},
    {10044, "Shallow foundation design"},
    {10045, "Only one column can be edited at a time"},
    {10049, "Built with:"},
    {10050, "a C++20 compiler and the Qt 6 toolkit"},
    {10051, "User-interface components <Major/>.<Minor/>, build <Build/>"},
    {10052, "Support library <Major/>.<Minor/>.<Build/>"},
    {10053, "Report engine, build <Build/>"},
};

std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex tag("<[A-Za-z]+/>");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

TEST(TavUITexts, EveryTextIsPresentWithItsWording) {
  const auto& module = TavUIDLL::Instance();
  for (const auto& c : all_texts) {
    SCOPED_TRACE(c.id);
    EXPECT_TRUE(module.HasString(c.id));
    EXPECT_EQ(module.LoadString(c.id), c.text);
  }
}

TEST(TavUITexts, UnknownNumberGivesEmptyText) {
  EXPECT_FALSE(TavUIDLL::Instance().HasString(10003));
  EXPECT_EQ(TavUIDLL::Instance().LoadString(10003), "");
}

TEST(TavUITexts, TextsHoldExactlyThePlaceholdersTheirCallersFill) {
  const struct {
    int id;
    std::multiset<std::string> tags;
  } cases[] = {
      {10005, {"<Path/>"}},
      {10036, {"<Name/>"}},
      {10037, {"<Date/>"}},
      {10038, {"<Date/>"}},
      {10039, {"<Date/>"}},
      {10040, {"<Date/>"}},
      {10042, {"<File/>"}},
      {10051, {"<Major/>", "<Minor/>", "<Build/>"}},
      {10052, {"<Major/>", "<Minor/>", "<Build/>"}},
      {10053, {"<Build/>"}},
      // Printed as they are: a stray tag would show on screen.
      {10000, {}},
      {10026, {}},
      {10041, {}},
      {10045, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Placeholders(TavUIDLL::Instance().LoadString(c.id)), c.tags);
  }
}

// A file box needs description/pattern pairs, and its default extension must be one it offers.
TEST(TavUITexts, FileFiltersArePairsThatOfferTheirDefaultExtension) {
  const struct {
    int filter;
    int extension;
  } boxes[] = {{10011, 10012}, {10014, 10015}, {10017, 10018}};
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.filter);
    const auto parts = Split(TavUIDLL::Instance().LoadString(box.filter), '|');
    ASSERT_EQ(parts.size() % 2, 0u);
    const std::string wanted = "*." + TavUIDLL::Instance().LoadString(box.extension);
    bool offered = false;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
      EXPECT_FALSE(parts[i].empty());
      EXPECT_EQ(parts[i + 1].rfind("*.", 0), 0u) << parts[i + 1];
      EXPECT_NE(parts[i].find("(" + parts[i + 1] + ")"), std::string::npos) << parts[i];
      offered = offered || parts[i + 1] == wanted;
    }
    EXPECT_TRUE(offered) << wanted;
  }
}

// The worksheet export offers the four formats the table frame writes; the graph export the two the
// graph paper saves.
TEST(TavUITexts, ExportFiltersOfferTheFormatsWritten) {
  const auto patterns = [](int id) {
    std::set<std::string> found;
    const auto parts = Split(TavUIDLL::Instance().LoadString(id), '|');
    for (std::size_t i = 1; i < parts.size(); i += 2) found.insert(parts[i]);
    return found;
  };
  EXPECT_EQ(patterns(10011), (std::set<std::string>{"*.xlsx", "*.txt", "*.html", "*.xml"}));
  EXPECT_EQ(patterns(10017), (std::set<std::string>{"*.svg", "*.png", "*.bmp"}));
}

TEST(TavUIPictures, PageBackgroundIsAPortraitPng) {
  const auto png = Morrowfell::BitmapResource(10000, TavUIDLL::Instance()).Load();
  ASSERT_TRUE(png.has_value());
  ASSERT_GE(png->size(), 24u);
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (std::size_t i = 0; i < sizeof signature; ++i) EXPECT_EQ((*png)[i], signature[i]);
  const auto be32 = [&](std::size_t at) {
    return (std::uint32_t((*png)[at]) << 24) | (std::uint32_t((*png)[at + 1]) << 16) |
           (std::uint32_t((*png)[at + 2]) << 8) | std::uint32_t((*png)[at + 3]);
  };
  EXPECT_EQ(be32(16), 210u);  // A4: 210 x 297
  EXPECT_EQ(be32(20), 297u);
  EXPECT_FALSE(Morrowfell::BitmapResource(10001, TavUIDLL::Instance()).Load().has_value());
}

TEST(TavUIModule, OneInstanceNamedAfterTheLibrary) {
  EXPECT_EQ(&TavUIDLL::Instance(), &TavUIDLL::Instance());
  EXPECT_EQ(TavUIDLL::Instance().Resources().module, "tavui");
}
