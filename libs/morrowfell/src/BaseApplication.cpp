#include <morrowfell/BaseApplication.h>
#include <morrowfell/ProjectKeptError.h>

#include <morrowfell/Item.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>

#include <platform/Error.h>
#include <platform/Platform.h>
#include <platform/Range.h>
#include <platform/SafeFile.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Morrowfell {

namespace {

std::filesystem::path& DataOverride() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path& UserOverride() {
  static std::filesystem::path folder;
  return folder;
}

std::string Text(int id) { return MorrowfellDLL::Instance().LoadString(id); }

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return "/tmp";
}

// An XDG base folder: the variable when it holds an absolute path, else the default under HOME.
std::filesystem::path XDGFolder(const char* variable, const std::filesystem::path& fallback) {
  if (const char* value = std::getenv(variable); value != nullptr && *value == '/') return value;
  return HomeFolder() / fallback;
}

void CreateFolder(const std::filesystem::path& folder, bool privateFolder) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return;
  std::filesystem::create_directories(folder, ec);
  if (!ec && privateFolder) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
  }
}

}  // namespace

BaseApplication::Factory BaseApplication::factory;

BaseApplication::BaseApplication(ModuleHandle program, const std::string& productName, const std::string& configFile,
                                 const std::string& logFile, const std::string& helpFile)
    : Module(ProgramFileName().string(), program, ProgramResources(), productName),
      config_file_(configFile),
      log_file_(logFile),
      help_file_(helpFile) {
  auto& signals = SignalManager::Instance();
  auto track = [this](ItemSignalPtr item) { TrackModified(item); };
  tracker_.emplace_back(signals.ConnectToItemCreated(track));
  tracker_.emplace_back(signals.ConnectToItemChanged(track));
  tracker_.emplace_back(signals.ConnectToItemDestroyed(track));
  tracker_.emplace_back(signals.ConnectToPasteItem([this] {
    if (document_) document_->SetModified(true);
  }));
}

BaseApplication::~BaseApplication() = default;

void BaseApplication::TrackModified(const std::shared_ptr<const Item>& item) {
  if (!document_ || !item) return;
  const auto& items = document_->Items();
  if (std::any_of(items.begin(), items.end(), [&](const auto& held) { return held.get() == item.get(); })) {
    document_->SetModified(true);
  }
}

// ---- the prototype factory

void BaseApplication::ClearFactory() { factory.clear(); }

bool BaseApplication::AddToFactory(Item* prototype, const std::string& label) {
  return AddToFactory(std::shared_ptr<Item>(prototype), label);
}

bool BaseApplication::AddToFactory(std::shared_ptr<Item> prototype, const std::string& label) {
  if (!prototype) return false;
  const std::string key = label.empty() ? prototype->Type() : label;
  return factory.emplace(key, std::move(prototype)).second;
}

void BaseApplication::RegisterExtras() {}

// ---- the document life cycle

std::shared_ptr<BaseDocument> BaseApplication::NewDocument() {
  if (document_ && !CloseDocument()) return nullptr;
  auto document = CreateDocument();
  if (!document) return nullptr;
  document_ = document;
  stamp_.reset();
  document->SetModified(false);
  SignalManager::Instance().DocumentCreated(document);
  return document;
}

std::shared_ptr<BaseDocument> BaseApplication::OpenDocument(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  auto read = [&] {
    RemoveStaleTemporaries(path);
    if (const auto backup = BackupPath(path); !backup.empty()) RemoveStaleTemporaries(backup);
    // Taken before reading: a change made while the file is read is then seen at the next save.
    auto stamp = StampOf(path);
    return std::pair(CreateDocumentFrom(path), std::move(stamp));
  };
  // The open project is closed only once the new one has been read: a file that cannot be read
  // leaves it as it was, changes and all.
  auto [document, stamp] = read();
  if (!document) return nullptr;
  if (document_) {
    // The person may keep the open project: then nothing else happens.
    if (!CloseDocument()) throw ProjectKeptError(Text(1517));
    // Saving the open project at the question may have written this very file: read what it holds now.
    if (StampOf(path) != stamp) std::tie(document, stamp) = read();
    if (!document) return nullptr;
  }
  document->SetPath(path);
  document->SetModified(false);
  document_ = document;
  stamp_ = std::move(stamp);
  SignalManager::Instance().DocumentOpened(document);
  return document;
}

std::optional<BaseApplication::FileStamp> BaseApplication::StampOf(const std::filesystem::path& path) {
  const std::filesystem::path file = WriteTarget(path);
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{file,
                   static_cast<std::uint64_t>(status.st_dev),
                   static_cast<std::uint64_t>(status.st_ino),
                   static_cast<std::uint64_t>(status.st_size),
                   static_cast<std::int64_t>(status.st_mtim.tv_sec),
                   static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

std::filesystem::path BaseApplication::BackupPath(const std::filesystem::path& path) const {
  if (!auto_backup) return {};
  // Beside the file the save writes, which is not the link when the project was opened through one.
  const std::filesystem::path target = WriteTarget(path);
  std::filesystem::path backup = target;
  backup.replace_extension(backup_ext);
  return backup == target ? std::filesystem::path() : backup;
}

bool BaseApplication::WriteDocument(const std::filesystem::path& path) {
  // Another instance may have saved the file since we read or wrote it: the last save must not
  // silently win. Nothing is written before the person answers.
  if (stamp_ && stamp_->file == WriteTarget(path)) {
    const auto now = StampOf(path);
    if (now && *now != *stamp_ && !(overwrite_prompt_ && overwrite_prompt_(*document_, stamp_->file))) return false;
  }
  {
    std::optional<BackupOnSave> backup;
    if (const auto file = BackupPath(path); !file.empty()) backup.emplace(path, file);
    document_->WriteFile(path);
  }
  stamp_ = StampOf(path);
  return true;
}

bool BaseApplication::SaveDocument() {
  if (!document_) return false;
  const auto path = document_->Path();
  if (path.empty()) throw BaseDocument::NoPathError();
  if (!WriteDocument(path)) return false;
  document_->SetModified(false);
  SignalManager::Instance().DocumentSaved(document_);
  return true;
}

bool BaseApplication::SaveDocumentAs(const std::filesystem::path& path) {
  if (!document_) return false;
  if (path.empty()) throw BaseDocument::NoPathError();
  if (!WriteDocument(path)) return false;
  document_->SetPath(path);
  document_->SetModified(false);
  SignalManager::Instance().DocumentSaved(document_);
  return true;
}

void BaseApplication::ExportDocument(const std::filesystem::path& path) const {
  auto fail = [&](const std::string& reason) {
    return Error(Text(1518)).Replace("<Path/>", path.string()).Replace("<Error/>", reason);
  };
  if (!document_) throw fail(Text(1739));
  std::string data;
  document_->WriteMemory(data);
  try {
    WriteFileSafely(path, data);
  } catch (const std::exception& e) {
    throw fail(e.what());
  }
}

bool BaseApplication::CloseDocument() {
  if (!document_) return true;
  if (document_->IsModified()) {
    const SaveAnswer answer = save_prompt_ ? save_prompt_(*document_) : SaveAnswer::no;
    if (answer == SaveAnswer::cancel) return false;
    if (answer == SaveAnswer::yes && !SaveDocument()) return false;
  }
  auto document = document_;
  try {
    SignalManager::Instance().DocumentClosed(document);
  } catch (...) {
    document_.reset();
    stamp_.reset();
    throw;
  }
  document_.reset();
  stamp_.reset();
  return true;
}

void BaseApplication::SetSavePrompt(SavePrompt prompt) { save_prompt_ = std::move(prompt); }

std::string BaseApplication::SavePromptText(const BaseDocument& document) {
  const std::string name = document.Path().empty() ? document.Description() : document.Path().string();
  return ReplaceEvery(Text(1512), "<Path/>", name);
}

void BaseApplication::SetOverwritePrompt(OverwritePrompt prompt) { overwrite_prompt_ = std::move(prompt); }

std::string BaseApplication::OverwritePromptText(const std::filesystem::path& file) {
  return ReplaceEvery(Text(1527), "<Path/>", file.string());
}

void BaseApplication::SetURLOpener(URLOpener opener) { url_opener_ = std::move(opener); }

// ---- manuals and help

void BaseApplication::RegisterManual(std::shared_ptr<ElectronicDocument> manual) {
  if (manual) manuals_.push_back(std::move(manual));
}

void BaseApplication::OpenURL(const std::string& url) const {
  if (!url_opener_) throw InternalError("BaseApplication::OpenURL");
  url_opener_(url);
}

void BaseApplication::OpenManual(const std::string& fileName) {
  const auto found = std::find_if(manuals_.begin(), manuals_.end(),
                                  [&](const auto& manual) { return manual->FileName() == fileName; });
  if (found == manuals_.end()) throw Error(Text(1514)).Replace("<File/>", fileName);
  if (!(*found)->Exists()) throw Error(Text(1514)).Replace("<File/>", (*found)->Path().string());
  OpenURL((*found)->URL());
}

void BaseApplication::OpenQuickStartGuide() { OpenManual(QuickStartGuide()); }

void BaseApplication::OpenUserManual() { OpenManual(UserManual()); }

void BaseApplication::OpenReferenceManual() { OpenManual(ReferenceManual()); }

void BaseApplication::OpenHelpContents() const {
  const auto index = HelpPath() / "index.html";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(index, ec)) throw Error(Text(1514)).Replace("<File/>", index.string());
  OpenURL(FileURL(index));
}

void BaseApplication::OpenHelpTopic(unsigned topic) const {
  const auto index = HelpPath() / "index.html";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(index, ec)) throw Error(Text(1514)).Replace("<File/>", index.string());
  OpenURL(FileURL(index) + "#topic-" + std::to_string(topic));
}

// ---- folders

void BaseApplication::SetDataFolder(const std::filesystem::path& folder) { DataOverride() = folder; }

void BaseApplication::SetUserFolder(const std::filesystem::path& folder) { UserOverride() = folder; }

namespace {

// The product's folder name: the product name in lower case, blanks dropped ("Corvale" -> "corvale").
std::string FolderKey(const std::string& product) {
  std::string key;
  for (const unsigned char c : product) {
    if (!std::isspace(c)) key += static_cast<char>(std::tolower(c));
  }
  return key.empty() ? std::string("morrowfell") : key;
}

}  // namespace

std::filesystem::path BaseApplication::DataPath() const {
  if (!DataOverride().empty()) return DataOverride();
  const std::string key = FolderKey(Name());
  const auto program_folder = FileName().parent_path();
  std::vector<std::filesystem::path> candidates = {program_folder / ".." / "share" / key,
                                                   program_folder / "share" / key};
#ifdef MF_SOURCE_DATA_DIR
  candidates.emplace_back(MF_SOURCE_DATA_DIR);
#endif
  std::error_code ec;
  for (const auto& candidate : candidates) {
    if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
  }
  return candidates.front().lexically_normal();
}

std::filesystem::path BaseApplication::MaterialsPath() const { return DataPath() / "materials"; }

std::filesystem::path BaseApplication::ManualsPath() const { return DataPath() / "manuals"; }

std::filesystem::path BaseApplication::HelpPath() const { return DataPath() / "help"; }

std::filesystem::path BaseApplication::ReportsPath() const { return DataPath() / "reports"; }

std::filesystem::path BaseApplication::UserReportsPath() const {
  if (!UserOverride().empty()) return UserOverride() / "reports";
  return XDGFolder("XDG_DATA_HOME", ".local/share") / FolderKey(Name()) / "reports";
}

std::filesystem::path BaseApplication::FindReportFile(const std::string& fileName) const {
  const auto own = UserReportsPath() / fileName;
  std::error_code ec;
  if (std::filesystem::is_regular_file(own, ec)) return own;
  return ReportsPath() / fileName;
}

std::filesystem::path BaseApplication::ProjectsPath() const {
  const auto folder = HomeFolder();
  CreateFolder(folder, false);
  return folder;
}

std::filesystem::path BaseApplication::CommonAppDataPath() const {
  const auto folder =
      UserOverride().empty() ? XDGFolder("XDG_STATE_HOME", ".local/state") / FolderKey(Name()) : UserOverride();
  CreateFolder(folder, true);
  return folder;
}

std::filesystem::path BaseApplication::MRUFile() const {
  return CommonAppDataPath() / (std::filesystem::path(config_file_).stem().string() + ".mru");
}

bool BaseApplication::HasMRUFile() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(MRUFile(), ec);
}

std::filesystem::path BaseApplication::XMLReport() const {
  const auto folder = CommonAppDataPath() / "Reports";
  CreateFolder(folder, false);
  return folder / "XMLReport.xml";
}

std::filesystem::path BaseApplication::ConfigFile() const {
  if (!UserOverride().empty()) return UserOverride() / config_file_;
  return XDGFolder("XDG_CONFIG_HOME", ".config") / FolderKey(Name()) / config_file_;
}

std::filesystem::path BaseApplication::LogFile() const { return CommonAppDataPath() / log_file_; }

// ---- options that are not stored here

void BaseApplication::SetVisualAppearance(VisualAppearanceType appearance) {
  if (static_cast<unsigned>(appearance) > green_skin) {
    throw InvalidArgument("BaseApplication::SetVisualAppearance");
  }
  visual_appearance = appearance;
}

void BaseApplication::SetDrawingBoardExtents(const Quantity<0, 1, 0>& depth, const Quantity<0, 1, 0>& height,
                                             const Quantity<0, 1, 0>& width) {
  const Quantity<0, 1, 0> minimum(1.0);
  const Quantity<0, 1, 0> maximum(10000.0);
  for (const auto* extent : {&depth, &height, &width}) {
    if (!InRange(*extent, {minimum, maximum})) {
      throw OutOfRangeError(Text(1522), "", *extent, minimum, maximum);
    }
  }
  drawing_board_max_depth = depth.InBaseUnits();
  drawing_board_max_height = height.InBaseUnits();
  drawing_board_max_width = width.InBaseUnits();
}

BaseApplication::Extents BaseApplication::DrawingBoardExtents() const {
  return Extents(drawing_board_max_depth, drawing_board_max_height, drawing_board_max_width);
}

BaseApplication::Extents BaseApplication::DrawingBoardExtents(const BaseApplication& application) {
  return application.DrawingBoardExtents();
}

void BaseApplication::SignalProgramOptionsChanged() const {
  std::shared_ptr<const BaseApplication> self = weak_from_this().lock();
  // An application not held by a shared pointer is announced without ownership.
  if (!self) self = std::shared_ptr<const BaseApplication>(std::shared_ptr<const void>(), this);
  SignalManager::Instance().ProgramOptionsChanged(self);
}

}  // namespace Morrowfell
