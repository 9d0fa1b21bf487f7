#include <platform/SafeFile.h>

#include <platform/PlatformDLL.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Morrowfell {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(int error) { throw FileWriteError(std::strerror(error), error); }

fs::path FolderOf(const fs::path& file) {
  const fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// The hidden names of a file's temporaries: this stem and six letters or digits. Long names are cut
// so the name stays within the system's limit. The mark keeps them apart from other programs'
// hidden files beside the person's (an editor's or a copying tool's).
std::string HiddenStem(const fs::path& file) { return "." + file.filename().string().substr(0, 200) + ".mf~"; }
constexpr std::size_t random_letters = 6;

bool IsHiddenName(std::string_view name, std::string_view stem) {
  if (name.size() != stem.size() + random_letters || name.substr(0, stem.size()) != stem) return false;
  for (const char c : name.substr(stem.size())) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

std::string RandomLetters() {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random(std::random_device{}());
  std::string text(random_letters, 'x');
  for (char& c : text) c = letters[random() % (sizeof letters - 1)];
  return text;
}

// A hidden file is in use while a write holds a lock on it. Locks go with the process that holds
// them, so what a killed write left is free. A file system without locks refuses them both to the
// writer and to the cleaner, which then removes nothing.
void LockWhileInUse(int fd) {
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

// True when the path still names the open file: nobody removed or replaced it in between.
bool StillNamed(int fd, const fs::path& path) {
  struct stat open {
  }, named{};
  return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::lstat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

// Flushes the folder, so a rename in it is on the disc once we say the file is saved. File systems
// that cannot flush a folder say so with EINVAL; there is nothing more to do on them.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail(errno);
  const int synced = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  if (synced != 0 && error != EINVAL) Fail(error);
}

// A new file beside the target, locked while it lives, that is removed again unless it is renamed
// over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& target) : folder_(FolderOf(target)) {
    for (int attempt = 0;; ++attempt) {
      std::string pattern = (folder_ / (HiddenStem(target) + std::string(random_letters, 'X'))).string();
      const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
      if (fd < 0) Fail(errno);
      LockWhileInUse(fd);
      // A cleaner that came between the making and the lock took the file away: make another.
      if (attempt >= 100 || StillNamed(fd, pattern)) {
        fd_ = fd;
        path_ = pattern;
        return;
      }
      ::close(fd);
    }
  }
  ~TemporaryFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Descriptor() const { return fd_; }

  // Gives the file and its descriptor (with the lock) up to the caller, who removes it.
  int Release(fs::path& path) {
    path = std::move(path_);
    path_.clear();
    return std::exchange(fd_, -1);
  }

  // The permissions and, where we may, the owner of the file it replaces; the usual ones for a new
  // file (mkstemp makes it private).
  void TakeAttributesOf(const struct stat* existing) {
    if (existing != nullptr) {
      if (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) {
        [[maybe_unused]] const int ignored = ::fchown(fd_, existing->st_uid, existing->st_gid);
      }
      if (::fchmod(fd_, existing->st_mode & 07777) != 0) Fail(errno);
    } else {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      if (::fchmod(fd_, 0666 & ~mask) != 0) Fail(errno);
    }
  }

  // The content on the disc.
  void Flush() {
    if (::fsync(fd_) != 0) Fail(errno);
  }

  // Puts the flushed file in the target's place; the lock is held until it is there.
  void Commit(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) Fail(errno);
    path_.clear();
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) Fail(errno);
    SyncFolder(folder_);
  }

 private:
  fs::path folder_;
  fs::path path_;
  int fd_ = -1;
};

// A second, hidden name for a file in the folder of another, locked like a temporary file while it
// lives (the lock is on the file itself, which the new name shares) and removed again unless it is
// renamed away.
class HiddenLink {
 public:
  HiddenLink() = default;
  ~HiddenLink() {
    if (!path_.empty()) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
  }
  HiddenLink(const HiddenLink&) = delete;
  HiddenLink& operator=(const HiddenLink&) = delete;

  // False with errno set when the file system refuses links.
  bool Make(const fs::path& file, const fs::path& beside) {
    const std::string stem = (FolderOf(beside) / HiddenStem(beside)).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
      // A file we may not read cannot be locked, nor opened by a cleaner, which then leaves it.
      // A lock already on the file (this save's other link to it, or another save's) guards the
      // link as well; waiting for it could wait for ourselves.
      fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
      if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
      const std::string link = stem + RandomLetters();
      if (::link(file.c_str(), link.c_str()) != 0) {
        const int error = errno;
        Close();
        if (error == EEXIST) continue;
        errno = error;
        return false;
      }
      // The file was replaced between the opening and the link: the lock is on another file.
      if (fd_ >= 0 && !StillNamed(fd_, link)) {
        ::unlink(link.c_str());
        Close();
        continue;
      }
      path_ = link;
      return true;
    }
    errno = EEXIST;
    return false;
  }
  const fs::path& Path() const { return path_; }
  // Renamed away: nothing to remove.
  void Release() { path_.clear(); }

 private:
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  fs::path path_;
  int fd_ = -1;
};

bool ReadOnly(const fs::path& file, const struct stat& status) {
  // Root may write anything; a file nobody may write is still read-only for the person.
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0;
}

bool LinksRefused(int error) {
  return error == EXDEV || error == EPERM || error == EMLINK || error == ENOTSUP || error == EOPNOTSUPP;
}

// Copies the file's content into the temporary file.
void CopyInto(const fs::path& file, TemporaryFile& copy) {
  const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) Fail(errno);
  try {
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(in, buffer, sizeof buffer);
      if (got < 0) {
        if (errno == EINTR) continue;
        Fail(errno);
      }
      if (got == 0) break;
      WriteAll(copy.Descriptor(), buffer, static_cast<std::size_t>(got));
    }
  } catch (...) {
    ::close(in);
    throw;
  }
  ::close(in);
}

bool IsRegularFile(const fs::path& file, struct stat& status) {
  return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The backup taken for a save, put back as it was unless the save is kept.
class ReplacedBackup {
 public:
  ReplacedBackup(const fs::path& file, const fs::path& backup) : backup_(backup) {
    struct stat status {};
    had_backup_ = IsRegularFile(backup, status);
    // The older backup under a second name, so it can be put back. Without links it cannot: the
    // save then only promises what a copy gives.
    can_restore_ = !had_backup_ || older_.Make(backup, backup);
    try {
      BackupFile(file, backup);
    } catch (const FileWriteError& e) {
      throw FileWriteError(Error(PlatformDLL::Instance().LoadString(1021))
                               .Replace("<Path/>", backup.string())
                               .Replace("<Error/>", e.what())
                               .what(),
                           e.Code());
    }
  }
  ~ReplacedBackup() {
    if (kept_ || !can_restore_) return;
    if (had_backup_) {
      if (::rename(older_.Path().c_str(), backup_.c_str()) == 0) older_.Release();
    } else {
      ::unlink(backup_.c_str());
    }
  }
  ReplacedBackup(const ReplacedBackup&) = delete;
  ReplacedBackup& operator=(const ReplacedBackup&) = delete;

  void Keep() { kept_ = true; }

 private:
  fs::path backup_;
  HiddenLink older_;
  bool had_backup_ = false;
  bool can_restore_ = false;
  bool kept_ = false;
};

thread_local const BackupOnSave* backup_request = nullptr;

// The file that a write of the path changes. Writes replace the file by a rename, which does not
// follow links, so the system's guard against links planted in shared folders is applied here: with
// `guarded`, such a link is refused.
fs::path FollowLinks(const fs::path& path, bool guarded) {
  fs::path target = path;
  // As many links as the system itself follows; a loop ends in the last link, which the write refuses.
  for (int depth = 0; depth < 40; ++depth) {
    struct stat link {};
    if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
    struct stat folder {};
    if (guarded && ::stat(FolderOf(target).c_str(), &folder) == 0 &&
        !MayFollowLink(link.st_uid, folder.st_mode, folder.st_uid, ::geteuid())) {
      throw FileWriteError(Error(PlatformDLL::Instance().LoadString(1023)).Replace("<Path/>", target.string()).what(),
                           0);
    }
    std::error_code ec;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

}  // namespace

fs::path WriteTarget(const fs::path& path) { return FollowLinks(path, false); }

bool MayFollowLink(uid_t linkOwner, mode_t folderMode, uid_t folderOwner, uid_t follower) {
  const bool shared = (folderMode & S_ISVTX) != 0 && (folderMode & S_IWOTH) != 0;
  return !shared || linkOwner == follower || linkOwner == folderOwner;
}

BackupOnSave::BackupOnSave(const fs::path& file, fs::path backup)
    : file_(WriteTarget(file)), backup_(std::move(backup)), outer_(backup_request) {
  backup_request = this;
}

BackupOnSave::~BackupOnSave() { backup_request = outer_; }

const BackupOnSave* BackupOnSave::For(const fs::path& file) {
  const fs::path target = WriteTarget(file);
  for (const BackupOnSave* request = backup_request; request != nullptr; request = request->outer_) {
    if (request->file_ == target) return request;
  }
  return nullptr;
}

void RemoveStaleTemporaries(const fs::path& path) noexcept {
  try {
    const fs::path target = WriteTarget(path);
    const std::string stem = HiddenStem(target);
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path& candidate = it->path();
      if (!IsHiddenName(candidate.filename().string(), stem)) continue;
      const int fd = ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
      if (fd < 0) continue;
      struct stat status {};
      if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
          ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, candidate)) {
        ::unlink(candidate.c_str());
      }
      ::close(fd);
    }
  } catch (...) {
    // Tidying up must never stop a save or an open.
  }
}

void WriteFileSafely(const fs::path& path, std::string_view data) {
  const fs::path target = FollowLinks(path, true);
  RemoveStaleTemporaries(target);
  struct stat existing {};
  const bool exists = ::lstat(target.c_str(), &existing) == 0;
  // The rename would put a regular file in the place of a device, a FIFO or a link.
  if (exists && S_ISLNK(existing.st_mode)) Fail(ELOOP);
  if (exists && !S_ISREG(existing.st_mode)) {
    throw FileWriteError(Error(PlatformDLL::Instance().LoadString(1022)).Replace("<Path/>", target.string()).what(), 0);
  }
  if (exists && ReadOnly(target, existing)) throw FileWriteError(PlatformDLL::Instance().LoadString(1020), 0);

  TemporaryFile file(target);
  WriteAll(file.Descriptor(), data.data(), data.size());
  file.TakeAttributesOf(exists ? &existing : nullptr);
  file.Flush();
  if (const BackupOnSave* request = BackupOnSave::For(target); request != nullptr && exists) {
    RemoveStaleTemporaries(request->Backup());
    ReplacedBackup backup(target, request->Backup());
    file.Commit(target);
    backup.Keep();
    return;
  }
  file.Commit(target);
}

ScratchFile::ScratchFile(const fs::path& target) {
  TemporaryFile file(WriteTarget(target));
  fd_ = file.Release(path_);
}

ScratchFile::~ScratchFile() {
  ::unlink(path_.c_str());
  ::close(fd_);
}

void BackupFile(const fs::path& file, const fs::path& backup) {
  struct stat existing {};
  if (!IsRegularFile(file, existing)) return;

  HiddenLink link;
  if (link.Make(file, backup)) {
    if (::rename(link.Path().c_str(), backup.c_str()) != 0) Fail(errno);
    // When the backup already was this file, the rename does nothing and the link stays to remove.
    SyncFolder(FolderOf(backup));
    return;
  }
  // File systems without links (or links across file systems) get a copy, made as safely.
  if (!LinksRefused(errno)) Fail(errno);
  TemporaryFile copy(backup);
  CopyInto(file, copy);
  copy.TakeAttributesOf(&existing);
  copy.Flush();
  copy.Commit(backup);
}

}  // namespace Morrowfell
