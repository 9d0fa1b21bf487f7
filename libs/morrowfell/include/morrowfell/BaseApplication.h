#pragma once
// The application base: the one open document, the prototype factory, folders, user options,
// manuals and help. Every person-facing step goes through a hook the shell installs.

#include <morrowfell/BaseDocument.h>
#include <morrowfell/ElectronicDocument.h>
#include <morrowfell/HTMLReport.h>
#include <morrowfell/Quantity.h>
#include <morrowfell/UserOptions.h>

#include <platform/Module.h>

#include <boost/signals2/connection.hpp>

#include <filesystem>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Morrowfell {

class Item;

class BaseApplication : public Module, public UserOptions, public std::enable_shared_from_this<BaseApplication> {
 public:
  typedef std::map<std::string, std::shared_ptr<Item>> Factory;
  typedef std::tuple<Quantity<0, 1, 0>, Quantity<0, 1, 0>, Quantity<0, 1, 0>> Extents;

  enum class SaveAnswer { yes, no, cancel };
  typedef std::function<SaveAnswer(const BaseDocument&)> SavePrompt;
  // Whether to save the document over its file, which changed on disk since this program opened
  // or last saved it (another instance saved it, say): true saves over it, false keeps the file.
  typedef std::function<bool(const BaseDocument&, const std::filesystem::path& file)> OverwritePrompt;
  typedef std::function<void(const std::string& url)> URLOpener;

  BaseApplication(ModuleHandle program, const std::string& productName, const std::string& configFile,
                  const std::string& logFile, const std::string& helpFile);
  virtual ~BaseApplication();
  BaseApplication(const BaseApplication&) = delete;
  BaseApplication& operator=(const BaseApplication&) = delete;

  // The prototype factory, ascending byte-wise by key.
  static Factory factory;
  static void ClearFactory();
  // Key = label when not empty, else prototype->Type(). An existing key keeps its first prototype
  // (a raw pointer given is then deleted) and the result is false.
  static bool AddToFactory(Item* prototype, const std::string& label);
  static bool AddToFactory(std::shared_ptr<Item> prototype, const std::string& label);

  virtual void RegisterInspectors() = 0;
  virtual void RegisterItems() = 0;
  virtual void RegisterGraphics() = 0;
  virtual void RegisterExtras();
  virtual void RegisterXML() = 0;
  virtual void RegisterManuals() = 0;
  virtual std::string QuickStartGuide() const = 0;
  virtual std::string UserManual() const = 0;
  virtual std::string ReferenceManual() const = 0;
  virtual std::string ReportTitle() const = 0;
  virtual std::string StyleSheet() const = 0;
  virtual std::filesystem::path GenerateXMLReport() const = 0;
  virtual std::shared_ptr<BaseDocument> CreateDocument() const = 0;
  virtual std::shared_ptr<BaseDocument> CreateDocumentFrom(const std::filesystem::path& path) const = 0;

  // The open document; empty when none.
  std::shared_ptr<BaseDocument> GetDocument() const { return document_; }
  // Closes the open document first (empty result when the close is refused); emits DocumentCreated.
  std::shared_ptr<BaseDocument> NewDocument();
  // Reads the file first and only then closes the open document (an Error when the person keeps
  // it): a file that cannot be read leaves the open document as it was. A path that names no
  // existing file gives an empty result and changes nothing; the reader's exceptions pass. Emits
  // DocumentOpened. Removes what killed saves of that file left beside it.
  std::shared_ptr<BaseDocument> OpenDocument(const std::filesystem::path& path);
  // No document: nothing. No path: NoPathError. Emits DocumentSaved. Saving over the file the
  // document was opened from or last saved to, when it changed on disk since, asks the overwrite
  // prompt first (without one, the file is kept). False when nothing was saved.
  bool SaveDocument();
  bool SaveDocumentAs(const std::filesystem::path& path);
  // The open document's memory form written to the path (atomically); path, modified flag and
  // signals untouched. Failure: an Error naming the path and the reason.
  void ExportDocument(const std::filesystem::path& path) const;
  // True when no document stays open. A modified document is offered to the save prompt first:
  // cancel keeps it (false); yes saves (NoPathError passes to the caller; a save the person
  // refuses keeps it); no discards.
  bool CloseDocument();

  void SetSavePrompt(SavePrompt prompt);
  // The question a save prompt asks about that document (core text 1512 with its path, or its
  // description while it has none).
  static std::string SavePromptText(const BaseDocument& document);
  void SetOverwritePrompt(OverwritePrompt prompt);
  // The question the overwrite prompt asks about that file (core text 1527).
  static std::string OverwritePromptText(const std::filesystem::path& file);
  void SetURLOpener(URLOpener opener);

  void RegisterManual(std::shared_ptr<ElectronicDocument> manual);
  void OpenQuickStartGuide();
  void OpenUserManual();
  void OpenReferenceManual();
  // index.html of the help folder, and its topic anchor.
  void OpenHelpContents() const;
  void OpenHelpTopic(unsigned topic) const;

  // Shipped data (relative to the program) and the person's folders.
  std::filesystem::path DataPath() const;
  std::filesystem::path MaterialsPath() const;
  std::filesystem::path ManualsPath() const;
  std::filesystem::path HelpPath() const;
  std::filesystem::path ReportsPath() const;
  // The person's own report templates, searched before the shipped ones.
  std::filesystem::path UserReportsPath() const;
  // The person's copy of a report file when there is one, else the shipped file.
  std::filesystem::path FindReportFile(const std::string& fileName) const;
  std::filesystem::path ProjectsPath() const;
  std::filesystem::path CommonAppDataPath() const;
  std::filesystem::path MRUFile() const;
  bool HasMRUFile() const;
  std::filesystem::path XMLReport() const;
  std::filesystem::path ConfigFile() const;
  std::filesystem::path LogFile() const;
  std::string HelpFileName() const { return help_file_; }

  static void SetDataFolder(const std::filesystem::path& folder);
  static void SetUserFolder(const std::filesystem::path& folder);

  // GenerateXMLReport() transformed by an XSLT 1.0 stylesheet (no file writing, no network) into
  // CommonAppDataPath()/Reports/<stylesheet stem>.html; its path. Failure: Error text 1519.
  std::filesystem::path GenerateHTMLReport(const std::filesystem::path& stylesheet) const;
  // Its first half, on the thread that owns the document: writes the XML report and gathers what the
  // stylesheet is given. The report's Make() is the rest and may run on any thread.
  HTMLReport PrepareHTMLReport(const std::filesystem::path& stylesheet) const;

  // Missing file: factory values. Unreadable file: factory values and Error text 1520. A line that
  // does not parse keeps that option's factory value and is listed in RefusedUserOptions.
  void LoadUserOptions();
  // The "key=value" lines of known options whose values the last LoadUserOptions refused.
  const std::vector<std::string>& RefusedUserOptions() const { return refused_options_; }
  // What to tell the person about them (core text 1528), or "" when none was refused.
  std::string RefusedUserOptionsText() const;
  // Every option, through a temporary file; failure: Error text 1521.
  void SaveUserOptions() const;
  // Factory values, statics included; saves nothing.
  void ResetUserOptions();
  // Above 9: InvalidArgument("BaseApplication::SetVisualAppearance").
  void SetVisualAppearance(VisualAppearanceType appearance);

  // Each in [1 m, 10 000 m], all tested before any is stored; else OutOfRangeError text 1522.
  void SetDrawingBoardExtents(const Quantity<0, 1, 0>& depth, const Quantity<0, 1, 0>& height,
                              const Quantity<0, 1, 0>& width);
  // Maximum depth, maximum height, maximum width.
  Extents DrawingBoardExtents() const;
  static Extents DrawingBoardExtents(const BaseApplication& application);

  // Emits ProgramOptionsChanged with this application.
  void SignalProgramOptionsChanged() const;

 private:
  void TrackModified(const std::shared_ptr<const Item>& item);
  void OpenManual(const std::string& fileName);
  void OpenURL(const std::string& url) const;
  // The file's identity and last change, to see whether it changed on disk.
  struct FileStamp {
    std::filesystem::path file;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
  };
  static std::optional<FileStamp> StampOf(const std::filesystem::path& path);
  std::filesystem::path BackupPath(const std::filesystem::path& path) const;
  bool WriteDocument(const std::filesystem::path& path);

  std::string config_file_;
  std::string log_file_;
  std::string help_file_;
  std::shared_ptr<BaseDocument> document_;
  SavePrompt save_prompt_;
  OverwritePrompt overwrite_prompt_;
  // The open document's file as this program last read or wrote it.
  std::optional<FileStamp> stamp_;
  std::vector<std::string> refused_options_;
  URLOpener url_opener_;
  std::vector<std::shared_ptr<ElectronicDocument>> manuals_;
  std::vector<boost::signals2::scoped_connection> tracker_;
};

}  // namespace Morrowfell
