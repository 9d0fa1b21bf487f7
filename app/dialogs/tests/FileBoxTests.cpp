/*
 * Checks how filter strings and file names are turned into what Qt needs, then runs the open, save
 * and export boxes without a window. A chooser installed with SetFileChooser answers in place of
 * the user: it records the request and returns a path, or nothing for a cancel. It refers to
 * locals of the test, so a test that installs one must take it out again before it ends.
 */
#include <dialogs/FileBoxes.h>

#include <gtest/gtest.h>

namespace {

using namespace Morrowfell;

TEST(FileBoxes, FiltersBecomeQtFilters) {
  EXPECT_EQ(QtFilter("Corvale project (*.cvx)|*.cvx|All files (*.*)|*.*"), "Corvale project (*.cvx);;All files (*.*)");
  // A label without a pattern of its own gets one in brackets, and the semicolon becomes the space
  // Qt puts between patterns.
  EXPECT_EQ(QtFilter("Pictures|*.png;*.svg"), "Pictures (*.png *.svg)");
  EXPECT_EQ(QtFilter(""), "");
}

TEST(FileBoxes, TheDefaultExtensionIsAddedOnlyToANameWithoutOne) {
  EXPECT_EQ(WithDefaultExtension("/p/site", "cvx"), "/p/site.cvx");
  EXPECT_EQ(WithDefaultExtension("/p/site.xml", "cvx"), "/p/site.xml");
  // The dot in the folder p.d must not pass for an extension of site.
  EXPECT_EQ(WithDefaultExtension("/p.d/site", "cvx"), "/p.d/site.cvx");
  EXPECT_EQ(WithDefaultExtension("/p/site", ""), "/p/site");
}

TEST(FileBoxes, ExecuteGivesOneForAChoiceAndTwoForCancel) {
  std::vector<FileBoxRequest> requests;
  std::optional<std::string> answer;
  SetFileChooser([&](const FileBoxRequest& request) {
    requests.push_back(request);
    return answer;
  });
  OpenProjectBox open("Corvale project (*.cvx)|*.cvx");
  // The answer is still empty here, which the box takes as a cancel.
  EXPECT_EQ(open.Execute(), 2);
  answer = "/p/a.cvx";
  EXPECT_EQ(open.Execute(), 1);
  EXPECT_EQ(open.FileName(), "/p/a.cvx");
  EXPECT_EQ(requests[0].title, "Open Project");
  answer = "/p/b";
  SaveProjectAsBox save("Corvale 1.x project (*.cvx)|*.cvx", "cvx", "/p/a.cvx");
  EXPECT_EQ(save.Execute(), 1);
  EXPECT_EQ(save.FileName(), "/p/b.cvx");
  EXPECT_TRUE(requests.back().save);
  EXPECT_EQ(requests.back().initial_file, "/p/a.cvx");
  EXPECT_EQ(requests.back().title, "Save Project As");
  SetFileChooser({});
}

TEST(FileBoxes, TheExportBoxesAreSaveBoxesWithTheLibrarysTextsAndNoStartingFile) {
  std::vector<FileBoxRequest> requests;
  SetFileChooser([&](const FileBoxRequest& request) {
    requests.push_back(request);
    return std::optional<std::string>("/p/out");
  });
  ExportWorksheetBox worksheet;
  EXPECT_EQ(worksheet.Execute(), 1);
  EXPECT_EQ(worksheet.FileName(), "/p/out.xlsx");
  ExportGraphBox graph;
  EXPECT_EQ(graph.Execute(), 1);
  EXPECT_EQ(graph.FileName(), "/p/out.svg");
  // Taken out before the ASSERT below, which would leave the test at once and the chooser with a
  // dead reference.
  SetFileChooser({});
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].title, "Export Worksheet");
  EXPECT_NE(requests[0].filter.find("*.xlsx"), std::string::npos);
  EXPECT_EQ(requests[1].title, "Export Graph");
  EXPECT_EQ(requests[1].filter, "SVG picture (*.svg)|*.svg|PNG picture (*.png)|*.png|Bitmap (*.bmp)|*.bmp");
  for (const auto& request : requests) {
    EXPECT_TRUE(request.save);
    EXPECT_TRUE(request.initial_file.empty());
  }
}

}  // namespace
