#include <services/TagReplacement.h>

#include <morrowfell/BaseApplication.h>
#include <platform/Error.h>
#include <project/ConstructionSite.h>

#include <gtest/gtest.h>

namespace {

using namespace Morrowfell;

TEST(TagReplacement, FillsOnlyTheFirstOccurrence) {
  struct Case {
    const char* text;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"no tag here", "x", "no tag here"},
      {"<Name/> and <Name/>", "Pad", "Pad and <Name/>"},
      {"Saved '<Name/>'", "", "Saved ''"},
      {"<Name/>", "<Name/>", "<Name/>"},
      {"<name/> is not <Name/>", "it", "<name/> is not it"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    SubstituteTag(text, "<Name/>", std::string(c.value));
    EXPECT_EQ(text, c.expected) << c.text;
    EXPECT_EQ(ReplaceFirst(c.text, "<Name/>", c.value), c.expected);
  }
  std::string number = "<Value/> m";
  SubstituteTag(number, "<Value/>", 2.5);
  EXPECT_EQ(number, "2.5 m");
}

TEST(TagReplacement, ReplaceAllSearchesFromTheStartEachTime) {
  std::string path = "C:\\a\\b\\c.cvx";
  ReplaceAll(path, "\\", "/");
  EXPECT_EQ(path, "C:/a/b/c.cvx");
  std::string formed = "aab";
  ReplaceAll(formed, "ab", "b");
  EXPECT_EQ(formed, "b");
  std::string caption = "&Open..";
  ReplaceAll(caption, "&", "");
  ReplaceAll(caption, ".", "");
  EXPECT_EQ(caption, "Open");
}

TEST(TagReplacement, FindPrototypeMatchesTheExactName) {
  BaseApplication::Factory factory;
  auto site = std::make_shared<ConstructionSite>("Site", "");
  factory["Construction Site"] = site;
  EXPECT_EQ(FindPrototype(factory, "Construction Site"), site);
  try {
    FindPrototype(factory, "construction site");
    FAIL() << "no error";
  } catch (const InvalidArgument& e) {
    EXPECT_STREQ(e.what(), "construction site");
  }
}

}  // namespace
