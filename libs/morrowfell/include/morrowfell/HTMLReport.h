#pragma once
// One HTML report: the XML report of the open project transformed by an XSLT 1.0 stylesheet (no file
// writing, no network, reading only the project and the reports folders). The application prepares it where the
// document lives (BaseApplication::PrepareHTMLReport): the project is written out and everything the stylesheet is
// given is gathered then. Make() touches neither the application nor the document, so a window may
// run it on a thread of its own and keep painting meanwhile.

#include <platform/Error.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Morrowfell {

// A report that stopped because it was cancelled: the person asked for it, so no fault.
class ReportCancelled : public Error {
 public:
  using Error::Error;
};

class HTMLReport {
 public:
  typedef std::vector<std::pair<std::string, std::string>> Parameters;

  // What one report may take. A stylesheet comes from anywhere, and one that never ends, or fills
  // the memory, must not stop the program: beyond a bound the transformation stops and the report
  // fails, naming the bound. The largest shipped report of an 11,000-item project (the detailed
  // "All Items") takes 3.2 million instructions, 30 million XPath steps and 204 MB; the bounds leave it
  // room several times over while a runaway stylesheet stops within about half a minute.
  struct Limits {
    int template_depth = 3000;                  // templates called within templates
    int variables = 15000;                      // variables and parameters alive at once
    unsigned long instructions = 25000000;      // the stylesheet's instructions carried out
    unsigned long xpath_steps = 300000000;      // the XPath operations and the nodes their axes visit
    std::size_t memory = std::size_t(1) << 29;  // the bytes the transformation holds at once
  };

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

  // Asks a Make running on another thread to stop soon: it fails with ReportCancelled and writes
  // nothing. May be called from any thread, also before Make starts or after it ended.
  void Cancel() const noexcept { cancelled_->store(true); }

  void SetLimits(const Limits& limits) { limits_ = limits; }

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
  Limits limits_;
  // Shared by the copies of one report, so any of them cancels it.
  std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Morrowfell
