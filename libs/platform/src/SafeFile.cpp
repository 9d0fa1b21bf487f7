#include <platform/SafeFile.h>

#include <platform/PlatformDLL.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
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

// A hidden name beside the file; long names are cut so the name stays within the system's limit.
std::string HiddenStem(const fs::path& file) { return "." + file.filename().string().substr(0, 200) + "."; }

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

// A new file beside the target that is removed again unless it is renamed over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& target) : folder_(FolderOf(target)) {
    std::string pattern = (folder_ / (HiddenStem(target) + "XXXXXX")).string();
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) Fail(errno);
    path_ = pattern;
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Descriptor() const { return fd_; }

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

  // Flushes the content and puts the file in the target's place.
  void Commit(const fs::path& target) {
    if (::fsync(fd_) != 0) Fail(errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) Fail(errno);
    if (::rename(path_.c_str(), target.c_str()) != 0) Fail(errno);
    path_.clear();
    SyncFolder(folder_);
  }

 private:
  fs::path folder_;
  fs::path path_;
  int fd_ = -1;
};

bool ReadOnly(const fs::path& file, const struct stat& status) {
  // Root may write anything; a file nobody may write is still read-only for the person.
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0;
}

// A second link to the file under a fresh hidden name in the backup's folder; false with errno set
// when the file system refuses links.
bool LinkBeside(const fs::path& file, const fs::path& backup, fs::path& link) {
  thread_local std::mt19937 random(std::random_device{}());
  const std::string stem = (FolderOf(backup) / HiddenStem(backup)).string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    link = stem + std::to_string(random() % 1000000000u);
    if (::link(file.c_str(), link.c_str()) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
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

}  // namespace

fs::path WriteTarget(const fs::path& path) {
  fs::path target = path;
  // As many links as the system itself follows; a loop ends in the last link, where the write fails.
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec))) break;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

void WriteFileSafely(const fs::path& path, std::string_view data) {
  const fs::path target = WriteTarget(path);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  if (exists && ReadOnly(target, existing)) throw FileWriteError(PlatformDLL::Instance().LoadString(1020), 0);

  TemporaryFile file(target);
  WriteAll(file.Descriptor(), data.data(), data.size());
  file.TakeAttributesOf(exists ? &existing : nullptr);
  file.Commit(target);
}

void BackupFile(const fs::path& file, const fs::path& backup) {
  struct stat existing {};
  if (::stat(file.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return;

  fs::path link;
  if (LinkBeside(file, backup, link)) {
    const bool renamed = ::rename(link.c_str(), backup.c_str()) == 0;
    const int error = errno;
    // Also after a rename: when the backup already was this file, the rename does nothing.
    ::unlink(link.c_str());
    if (!renamed) Fail(error);
    SyncFolder(FolderOf(backup));
    return;
  }
  // File systems without links (or links across file systems) get a copy, made as safely.
  if (errno != EXDEV && errno != EPERM && errno != EMLINK && errno != ENOTSUP && errno != EOPNOTSUPP) Fail(errno);
  TemporaryFile copy(backup);
  CopyInto(file, copy);
  copy.TakeAttributesOf(&existing);
  copy.Commit(backup);
}

}  // namespace Morrowfell
