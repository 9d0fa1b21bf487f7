// The HTML report: the XML report of the open project transformed by an XSLT 1.0 stylesheet.
// Stylesheets come from anywhere (Open Report), so they may neither write files nor reach the
// network, and no parser loads a DTD, expands external entities or fetches anything.

#include <morrowfell/BaseApplication.h>
#include <morrowfell/HTMLReport.h>

#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>

#include <platform/Error.h>
#include <platform/Platform.h>
#include <platform/SafeFile.h>

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <malloc.h>

namespace Morrowfell {

namespace {

constexpr int safe_parse_options = XML_PARSE_NONET | XML_PARSE_NOCDATA;

// What went wrong during one report, collected from the libraries' error callbacks, and the
// security refusals, which say best why a report was refused.
thread_local std::string* report_errors = nullptr;
thread_local std::string* report_refusals = nullptr;

void CollectError(void* /*context*/, const char* format, ...) {
  if (report_errors == nullptr) return;
  char buffer[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  *report_errors += buffer;
}

void Refuse(int text, const char* value) {
  if (report_refusals == nullptr) return;
  *report_refusals +=
      ReplaceEvery(MorrowfellDLL::Instance().LoadString(text), "<File/>", value != nullptr ? value : "") + "\n";
}

int ForbidWrite(xsltSecurityPrefsPtr, xsltTransformContextPtr context, const char* value) {
  Refuse(1524, value);
  if (context != nullptr) context->state = XSLT_STATE_STOPPED;
  return 0;
}

int ForbidNetwork(xsltSecurityPrefsPtr, xsltTransformContextPtr context, const char* value) {
  Refuse(1525, value);
  if (context != nullptr) context->state = XSLT_STATE_STOPPED;
  return 0;
}

// What a stylesheet may read: the project (the XML report it runs over) and the files under the
// reports folders; xsl:import and xsl:include may also take the stylesheet's own folder. Paths are
// compared after links and ".." are resolved, so neither leads out.
class ReadableFiles {
 public:
  ReadableFiles(const std::filesystem::path& project, const std::vector<std::filesystem::path>& folders,
                const std::filesystem::path& stylesheet)
      : project_(Resolved(project)), stylesheet_folder_(Resolved(stylesheet.parent_path())) {
    for (const auto& folder : folders) folders_.push_back(Resolved(folder));
  }

  bool Allows(const char* file, bool compiling) const {
    if (file == nullptr || *file == '\0') return false;
    const std::filesystem::path path = Resolved(file);
    if (path.empty()) return false;
    if (path == project_) return true;
    for (const auto& folder : folders_) {
      if (Under(path, folder)) return true;
    }
    return compiling && Under(path, stylesheet_folder_);
  }

 private:
  static std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code ec;
    auto resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? std::filesystem::path() : resolved;
  }
  static bool Under(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
      if (f->empty()) continue;  // a trailing separator
      if (p == path.end() || *p != *f) return false;
    }
    return p != path.end();
  }

  std::filesystem::path project_;
  std::vector<std::filesystem::path> folders_;
  std::filesystem::path stylesheet_folder_;
};

thread_local const ReadableFiles* report_readable = nullptr;

// Reading a local file: document(), xsl:import and xsl:include (which have no transformation yet).
int CheckRead(xsltSecurityPrefsPtr, xsltTransformContextPtr context, const char* value) {
  if (report_readable != nullptr && report_readable->Allows(value, context == nullptr)) return 1;
  Refuse(1526, value);
  if (context != nullptr) context->state = XSLT_STATE_STOPPED;
  return 0;
}

xsltDocLoaderFunc built_in_loader = nullptr;

// Documents loaded by document(), xsl:import and xsl:include: no DTD, no entity expansion, no network.
xmlDocPtr SafeLoader(const xmlChar* uri, xmlDictPtr dict, int options, void* context, xsltLoadType type) {
  options &= ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_XINCLUDE);
  options |= XML_PARSE_NONET;
  return built_in_loader(uri, dict, options, context, type);
}

xsltSecurityPrefsPtr SecurityPrefs() {
  static xsltSecurityPrefsPtr prefs = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    exsltRegisterAll();
    built_in_loader = xsltDocDefaultLoader;
    xsltSetLoaderFunc(SafeLoader);
    prefs = xsltNewSecurityPrefs();
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_FILE, ForbidWrite);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_CREATE_DIRECTORY, ForbidWrite);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_NETWORK, ForbidNetwork);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_NETWORK, ForbidNetwork);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_FILE, CheckRead);
    // Also guards xsl:import and xsl:include while a stylesheet is compiled.
    xsltSetDefaultSecurityPrefs(prefs);
  });
  return prefs;
}

// One transformation running on this thread: what it may hold, what it holds, and whether it was
// asked to stop. The libraries call back into it on this thread only.
struct Run {
  const std::atomic<bool>* cancelled = nullptr;
  long long memory_limit = 0;
  long long memory = 0;  // may go below zero when memory from before the run is freed
  bool memory_exceeded = false;
  xsltTransformContextPtr context = nullptr;  // once the transformation has begun

  void Stop() {
    if (context != nullptr) context->state = XSLT_STATE_STOPPED;
  }
};

thread_local Run* current_run = nullptr;

// libxml2's and libxslt's memory, counted for the run on this thread. The count stops the run at the
// next instruction rather than refusing the memory: the libraries do not all survive a refusal.
void Count(void* block, int sign) {
  Run* run = current_run;
  if (run == nullptr || block == nullptr) return;
  run->memory += sign * static_cast<long long>(::malloc_usable_size(block));
  if (run->memory > run->memory_limit && !run->memory_exceeded) {
    run->memory_exceeded = true;
    run->Stop();
  }
}

void* CountedMalloc(std::size_t size) {
  void* block = std::malloc(size);
  Count(block, 1);
  return block;
}

void CountedFree(void* block) {
  Count(block, -1);
  std::free(block);
}

void* CountedRealloc(void* block, std::size_t size) {
  const long long before = block != nullptr ? static_cast<long long>(::malloc_usable_size(block)) : 0;
  void* moved = std::realloc(block, size);
  if (moved != nullptr && current_run != nullptr) {
    current_run->memory -= before;
    Count(moved, 1);
  }
  return moved;
}

char* CountedStrdup(const char* text) {
  const std::size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(CountedMalloc(size));
  if (copy != nullptr) std::memcpy(copy, text, size);
  return copy;
}

// libxslt calls its debugger's hook before each instruction when the transformation asks for it: the
// place, on the transformation's own thread, where a cancel takes effect.
void StopWhenCancelled(xmlNodePtr, xmlNodePtr, xsltTemplatePtr, xsltTransformContextPtr context) {
  Run* run = current_run;
  if (run != nullptr && run->context == context && run->cancelled->load(std::memory_order_relaxed)) {
    context->state = XSLT_STATE_STOPPED;
  }
}
int NoCallRecord(xsltTemplatePtr, xmlNodePtr) { return 0; }
void NoCallDrop() {}

// The libraries' process-wide set-up for reports: the memory they take is counted from here on, and
// the instruction hook is in place. Before any other use of the libraries.
void SetUpLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlMemSetup(CountedFree, CountedMalloc, CountedRealloc, CountedStrdup);
    xmlInitParser();
    // libxslt takes a block of its three hooks, in this order.
    static const struct {
      xsltHandleDebuggerCallback handler;
      xsltAddCallCallback add;
      xsltDropCallCallback drop;
    } hooks = {StopWhenCancelled, NoCallRecord, NoCallDrop};
    xsltSetDebuggerCallbacks(3, const_cast<void*>(static_cast<const void*>(&hooks)));
  });
}

// The run of this thread for the scope of one transformation.
class RunScope {
 public:
  explicit RunScope(Run& run) { current_run = &run; }
  ~RunScope() { current_run = nullptr; }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
};

struct DocFree {
  void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};
struct StyleFree {
  void operator()(xsltStylesheetPtr style) const { xsltFreeStylesheet(style); }
};
struct ContextFree {
  void operator()(xsltTransformContextPtr context) const { xsltFreeTransformContext(context); }
};

// Routes the libraries' error output into the collected text for the scope of one report.
class ErrorCapture {
 public:
  ErrorCapture(std::string& errors, std::string& refusals) {
    report_errors = &errors;
    report_refusals = &refusals;
    xmlSetGenericErrorFunc(nullptr, CollectError);
    xsltSetGenericErrorFunc(nullptr, CollectError);
  }
  ~ErrorCapture() {
    xsltSetGenericErrorFunc(nullptr, nullptr);
    xmlSetGenericErrorFunc(nullptr, nullptr);
    report_errors = nullptr;
    report_refusals = nullptr;
  }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;
};

// The collected lines as one line.
std::string OneLine(const std::string& text) {
  std::string result;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) result += (result.empty() ? "" : "; ") + line;
    start = end + 1;
  }
  constexpr std::size_t limit = 600;
  if (result.size() > limit) result = result.substr(0, limit) + "...";
  return result;
}

}  // namespace

HTMLReport::HTMLReport(std::filesystem::path stylesheet, std::filesystem::path projectFile, std::string project,
                       Parameters parameters, std::vector<std::filesystem::path> readableFolders,
                       std::filesystem::path output, std::string failure)
    : stylesheet_(std::move(stylesheet)),
      project_file_(std::move(projectFile)),
      project_(std::move(project)),
      parameters_(std::move(parameters)),
      readable_folders_(std::move(readableFolders)),
      output_(std::move(output)),
      failure_(std::move(failure)) {}

HTMLReport BaseApplication::PrepareHTMLReport(const std::filesystem::path& stylesheet) const {
  // The libraries' global set-up happens here, on the thread that owns the application.
  SetUpLibraries();
  SecurityPrefs();
  const std::string failure = MorrowfellDLL::Instance().LoadString(1519);

  const std::filesystem::path xml = GenerateXMLReport();
  // Read now: the report must not see an XML report written later for something else.
  std::string project;
  std::ifstream in(xml, std::ios::binary);
  if (in) project.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    throw Error(failure).Replace("<File/>", stylesheet.string()).Replace("<Error/>", xml.string() + ": not readable");
  }

  HTMLReport::Parameters parameters = {{"title", ReportTitle()},
                                       {"css", FileURL(FindReportFile(StyleSheet()))},
                                       {"date", FormatDate(MessageClockNow())}};
  const auto output = CommonAppDataPath() / "Reports" / (stylesheet.stem().string() + ".html");
  return HTMLReport(stylesheet, xml, std::move(project), std::move(parameters), {ReportsPath(), UserReportsPath()},
                    output, failure);
}

std::filesystem::path BaseApplication::GenerateHTMLReport(const std::filesystem::path& stylesheet) const {
  return PrepareHTMLReport(stylesheet).Make();
}

std::filesystem::path HTMLReport::Make() const { return Transform(nullptr); }

std::filesystem::path HTMLReport::Make(unsigned long& xpathSteps) const { return Transform(&xpathSteps); }

std::filesystem::path HTMLReport::Transform(unsigned long* xpathSteps) const {
  SetUpLibraries();
  const xsltSecurityPrefsPtr prefs = SecurityPrefs();
  std::string errors;
  std::string refusals;
  auto fail = [&](const std::string& reason) {
    return Error(failure_)
        .Replace("<File/>", stylesheet_.string())
        .Replace("<Error/>", OneLine(refusals.empty() ? reason : refusals));
  };
  auto text = [](int id, const std::string& limit) {
    return ReplaceEvery(MorrowfellDLL::Instance().LoadString(id), "<Limit/>", limit);
  };
  const std::string memory_limit = std::to_string(limits_.memory >> 20) + " MB";

  static std::mutex mutex;  // the libraries' error callbacks are process-wide
  const std::lock_guard<std::mutex> lock(mutex);
  Run run;
  run.cancelled = cancelled_.get();
  run.memory_limit =
      static_cast<long long>(std::min<std::size_t>(limits_.memory, std::numeric_limits<long long>::max()));
  const RunScope counted(run);
  // A report cancelled or grown too large before its transformation began.
  auto check = [&] {
    if (cancelled_->load()) throw ReportCancelled(fail(MorrowfellDLL::Instance().LoadString(1538)).what());
    if (run.memory_exceeded) throw fail(text(1540, memory_limit));
  };
  const ErrorCapture capture(errors, refusals);
  const ReadableFiles readable(project_file_, readable_folders_, stylesheet_);
  report_readable = &readable;
  struct Forget {
    ~Forget() { report_readable = nullptr; }
  } forget;

  std::unique_ptr<xmlDoc, DocFree> style_doc(xmlReadFile(stylesheet_.c_str(), nullptr, safe_parse_options));
  if (!style_doc) throw fail(errors.empty() ? std::string("not an XML file") : errors);
  // On success the stylesheet owns its document.
  std::unique_ptr<xsltStylesheet, StyleFree> style(xsltParseStylesheetDoc(style_doc.get()));
  if (!style) throw fail(errors.empty() ? std::string("not an XSLT stylesheet") : errors);
  style_doc.release();
  if (style->errors > 0) throw fail(errors.empty() ? std::string("not an XSLT stylesheet") : errors);

  check();
  std::unique_ptr<xmlDoc, DocFree> input(xmlReadMemory(project_.data(), static_cast<int>(project_.size()),
                                                       project_file_.c_str(), nullptr, safe_parse_options));
  if (!input) {
    throw fail(project_file_.string() + ": " + (errors.empty() ? std::string("not an XML file") : errors));
  }
  check();

  std::unique_ptr<xsltTransformContext, ContextFree> context(xsltNewTransformContext(style.get(), input.get()));
  if (!context) throw fail(errors.empty() ? std::string("out of memory") : errors);
  xsltSetCtxtSecurityPrefs(prefs, context.get());
  xsltSetCtxtParseOptions(context.get(), safe_parse_options);
  context->maxTemplateDepth = limits_.template_depth;
  context->maxTemplateVars = limits_.variables;
  context->opLimit = limits_.instructions;
  context->xpathCtxt->opLimit = limits_.xpath_steps;
  // The debugger's hook before each instruction is where a cancel is seen.
  context->debugStatus = XSLT_DEBUG_RUN;
  run.context = context.get();

  std::vector<const char*> parameters;
  for (const auto& [name, value] : parameters_) {
    parameters.push_back(name.c_str());
    parameters.push_back(value.c_str());
  }
  parameters.push_back(nullptr);
  if (xsltQuoteUserParams(context.get(), parameters.data()) != 0) throw fail(errors);

  std::unique_ptr<xmlDoc, DocFree> result(
      xsltApplyStylesheetUser(style.get(), input.get(), nullptr, nullptr, nullptr, context.get()));
  run.context = nullptr;
  if (xpathSteps) *xpathSteps = context->xpathCtxt->opCount;
  check();
  // The bound that stopped it, said plainly rather than as the library's advice to its own users.
  if (context->opLimit != 0 && context->opCount >= context->opLimit) {
    throw fail(text(1539, std::to_string(limits_.instructions)));
  }
  if (context->xpathCtxt->opLimit != 0 && context->xpathCtxt->opCount >= context->xpathCtxt->opLimit) {
    throw fail(text(1541, std::to_string(limits_.xpath_steps)));
  }
  // libxslt says both as a recursion, and names the bound it reached.
  if (errors.find("maxTemplateVars") != std::string::npos) throw fail(text(1543, std::to_string(limits_.variables)));
  if (errors.find("infinite template recursion") != std::string::npos) {
    throw fail(text(1542, std::to_string(limits_.template_depth)));
  }
  if (!result || context->state != XSLT_STATE_OK || !refusals.empty()) {
    throw fail(errors.empty() ? std::string("the transformation failed") : errors);
  }

  xmlChar* serialized = nullptr;
  int size = 0;
  if (xsltSaveResultToString(&serialized, &size, result.get(), style.get()) != 0) {
    throw fail(errors.empty() ? std::string("the result could not be written") : errors);
  }
  const std::string html =
      serialized != nullptr ? std::string(reinterpret_cast<const char*>(serialized), size) : std::string();
  xmlFree(serialized);
  result.reset();
  check();

  try {
    std::filesystem::create_directories(output_.parent_path());
    WriteFileSafely(output_, html);
  } catch (const std::exception& e) {
    throw fail(output_.string() + ": " + e.what());
  }
  return output_;
}

}  // namespace Morrowfell
