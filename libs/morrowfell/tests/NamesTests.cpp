#include "TestSupport.h"

#include <morrowfell/Names.h>

#include <platform/Error.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Morrowfell {
namespace {

using Testing::Plain;

const std::string no_name = "An item must have a name";

// Every name an item can be given goes through one rule; UniqueRename applies it as the reader does.
TEST(Names, OneRuleRefusesWhatAFileCannotHoldOrShowsAsNothing) {
  struct Case {
    const char* what;
    std::string name;
    std::string fault;  // "" for a name that is taken as it is
  };
  const Case cases[] = {
      {"plain", "Pad", ""},
      {"blanks around, kept", " Sand ", ""},
      {"accents and other scripts", "Lehm \xC3\xBC \xE5\x9C\x9F \xF0\x9F\xA7\xB1", ""},
      {"a no-break space inside",
       "Pad\xC2\xA0"
       "1",
       ""},
      {"XML's own characters", "A&B <\"1\"> 'x'", ""},
      {"the last character before the non-characters", "x\xEF\xBF\xBD", ""},
      {"empty", "", no_name},
      {"spaces only", "   ", no_name},
      {"no-break and ideographic spaces only", "\xC2\xA0\xE3\x80\x80", no_name},
      {"a C0 control", "Pad\x01", "The name 'Pad[U+0001]' holds the control character U+0001"},
      {"a tab", "Pad\tB", "The name 'Pad[U+0009]B' holds the control character U+0009"},
      {"a line break", "Pad\n", "The name 'Pad[U+000A]' holds the control character U+000A"},
      {"only a control", std::string(1, '\0'), "The name '[U+0000]' holds the control character U+0000"},
      {"DEL", "Pad\x7F", "The name 'Pad[U+007F]' holds the control character U+007F"},
      {"a C1 control", "Pad\xC2\x85", "The name 'Pad[U+0085]' holds the control character U+0085"},
      {"U+FFFF", "Pad\xEF\xBF\xBF", "The name 'Pad[U+FFFF]' holds the non-character U+FFFF"},
      {"U+FFFE", "\xEF\xBF\xBEPad", "The name '[U+FFFE]Pad' holds the non-character U+FFFE"},
      {"a byte that starts nothing", "Pad\xFF", "The name 'Pad[0xFF]' is not valid UTF-8 text"},
      {"a lone continuation byte", "\x80Pad", "The name '[0x80]Pad' is not valid UTF-8 text"},
      {"cut short", "Pad\xE2\x82", "The name 'Pad[0xE2][0x82]' is not valid UTF-8 text"},
      {"overlong", "\xC0\xAF", "The name '[0xC0][0xAF]' is not valid UTF-8 text"},
      {"overlong in three bytes", "\xE0\x80\xAF", "The name '[0xE0][0x80][0xAF]' is not valid UTF-8 text"},
      {"a surrogate", "\xED\xA0\x80", "The name '[0xED][0xA0][0x80]' is not valid UTF-8 text"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "The name '[0xF4][0x90][0x80][0x80]' is not valid UTF-8 text"},
      {"bad bytes weigh more than a control", "\x01\xFF", "The name '[U+0001][0xFF]' is not valid UTF-8 text"},
      {"a tag in the name is shown, not filled", "<Character/>\x01",
       "The name '<Character/>[U+0001]' holds the control character U+0001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NameFault(c.name), c.fault);
    Plain item("Before", "Pad Footing");
    if (c.fault.empty()) {
      EXPECT_EQ(ItemNameFault(item, c.name), "");
      item.UniqueRename(c.name, {"Other"});
      EXPECT_EQ(item.Name(), c.name);
      continue;
    }
    EXPECT_EQ(ItemNameFault(item, c.name), "The name of the Pad Footing item is refused: " + c.fault);
    try {
      item.UniqueRename(c.name, {"Other"});
      ADD_FAILURE() << "renamed";
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), c.fault);
    }
    EXPECT_EQ(item.Name(), "Before");
  }
}

TEST(Names, AShownNameSpellsOutOnlyWhatCannotBeShown) {
  EXPECT_EQ(ShownName("Pad \xC3\xBC"), "Pad \xC3\xBC");
  EXPECT_EQ(ShownName("a\x1F"
                      "b\xC2\x9F"
                      "c\xFE"),
            "a[U+001F]b[U+009F]c[0xFE]");
  EXPECT_EQ(ShownName(""), "");
}

}  // namespace
}  // namespace Morrowfell
