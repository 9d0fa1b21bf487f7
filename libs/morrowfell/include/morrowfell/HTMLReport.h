#pragma once
// One HTML report: the XML report of the open project transformed by an XSLT 1.0 stylesheet (no file
// writing, no network, reading only the project and the reports folders). The application prepares it where the
// document lives (BaseApplication::PrepareHTMLReport): the project is written out and everything the stylesheet is
// given is gathered then. Make() touches neither the application nor the document, so a window may
// run it on a thread of its own and keep painting meanwhile.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Morrowfell {

class HTMLReport {
 public:
  typedef std::vector<std::pair<std::string, std::string>> Parameters;

  // `project` is the XML report's text as read from `projectFile` (which names it in messages and
  // resolves relative addresses); document() in the stylesheet reads only that file and the files
  // under `readableFolders`; `failure` is the text of a refusal, with "<File/>" and "<Error/>".
  HTMLReport(std::filesystem::path stylesheet, std::filesystem::path projectFile, std::string project,
             Parameters parameters, std::vector<std::filesystem::path> readableFolders, std::filesystem::path output,
             std::string failure);

  // Transforms the project and writes the page in one step; the page's path. A report that fails
  // writes nothing, so an earlier page of the same name stays as it was. Failure: Error with the
  // refusal text naming the stylesheet and the reason.
  std::filesystem::path Make() const;
  // As Make(), and counts the stylesheet's XPath steps (each expression's operations and each node
  // its axes visit): the stylesheet's work, which the machine's load does not change.
  std::filesystem::path Make(unsigned long& xpathSteps) const;

  const std::filesystem::path& Stylesheet() const { return stylesheet_; }
  const std::filesystem::path& Output() const { return output_; }

 private:
  std::filesystem::path Transform(unsigned long* xpathSteps) const;

  std::filesystem::path stylesheet_;
  std::filesystem::path project_file_;
  std::string project_;
  Parameters parameters_;
  std::vector<std::filesystem::path> readable_folders_;
  std::filesystem::path output_;
  std::string failure_;
};

}  // namespace Morrowfell
