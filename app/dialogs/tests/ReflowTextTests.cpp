/*
 * Table-driven check of how ReflowText turns hard-wrapped text into flowing paragraphs.
 */
#include <dialogs/WizardSupport.h>

#include <gtest/gtest.h>

namespace {

struct ReflowCase {
  const char* text;
  const char* shown;
};

TEST(ReflowTextTest, JoinsLinesOfAParagraphAndKeepsParagraphBreaks) {
  // A lone break becomes one space and absorbs the blanks around it; two or more shrink to one
  // blank line, and CRLF counts as one break.
  const ReflowCase cases[] = {
      {"", ""},
      {"One line.", "One line."},
      {"Click the \nFinish button.", "Click the Finish button."},
      {"First\nparagraph.\n\nSecond one.", "First paragraph.\n\nSecond one."},
      {"A\n\n\n\nB", "A\n\nB"},
      {"\n  Lead and trail  \n\n", "Lead and trail"},
      {"Spaced   \n   out", "Spaced out"},
      {"Windows\r\nline\r\n\r\nends", "Windows line\n\nends"},
  };
  for (const ReflowCase& c : cases)
    EXPECT_EQ(Morrowfell::ReflowText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

}  // namespace
