#pragma once

#include <reports/Report.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace ReportTests {

struct Field {
  const char* name;
  std::string text;
};

// Every field of the table as recorded for the item, each checked on its own so one failure names it.
inline void ExpectFields(const Morrowfell::Report& report, const std::string& item,
                         std::initializer_list<Field> fields) {
  for (const auto& field : fields)
    EXPECT_EQ(report.GetDisplayText(item, field.name), field.text) << item << " / " << field.name;
}

}  // namespace ReportTests
