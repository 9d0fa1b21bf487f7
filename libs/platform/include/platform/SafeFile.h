#pragma once
// Writing a whole file so that a failure at any point leaves the previous file as it was: the
// new content goes to a temporary file in the same folder, is flushed to the disc and renamed
// over the old file, and the folder is flushed so the rename itself survives a power cut.
// Every file the program writes (projects, exports, reports, options, pictures, the recent list)
// goes through here.
//
// The temporary files are hidden, named ".<file name>.mf~" and six letters or digits, and locked
// while they are written. A write that was killed (a power cut, SIGKILL) leaves one behind, with
// no lock on it any more: the next write of that file, or RemoveStaleTemporaries, removes it.

#include <platform/Error.h>

#include <filesystem>
#include <string_view>

#include <sys/types.h>

namespace Morrowfell {

// A file that could not be written. The text is the reason alone; the caller names the file.
class FileWriteError : public Error {
 public:
  FileWriteError(std::string reason, int code) : Error(std::move(reason)), code_(code) {}
  // The system's error number, or 0 for a refusal of our own (a read-only file).
  int Code() const noexcept { return code_; }

 private:
  int code_;
};

// The file that writing to the path changes: symbolic links followed to the file they name (which
// need not exist yet), so saving through a link writes the person's file and keeps the link.
std::filesystem::path WriteTarget(const std::filesystem::path& path);

// Whether a write may follow a symbolic link, by the rule the system applies to opens through links
// in shared folders: a link in a folder that everyone may write and that has the sticky bit (as /tmp)
// is followed only when it belongs to the one following it or to the folder's owner. Anywhere else
// every link is followed.
bool MayFollowLink(uid_t linkOwner, mode_t folderMode, uid_t folderOwner, uid_t follower);

// Replaces the content of the file (through its links) with the data. The new file keeps the old
// file's permissions, or gets the usual ones for a new file. A file without write permission is
// refused, for every user; so is anything but a regular file (a device, a FIFO, a folder: the reason
// names it), and a link that MayFollowLink refuses (the reason names the link). On failure
// FileWriteError; the old file and an older backup are untouched and no temporary file is left.
// While a BackupOnSave for the file lives on this thread, the backup is replaced too, once the new
// content is whole on the disc. Removes the stale temporaries of the file first.
void WriteFileSafely(const std::filesystem::path& path, std::string_view data);

// Asks the saves of one file (through its links) made on this thread while it lives to keep the
// file's previous content as the backup. The backup is replaced only after the new content is
// whole on the disc and just before it takes the file's place, and put back when that last step
// fails, so a save that fails leaves both the file and the older backup as they were. A backup that
// cannot be made fails the save, with a reason that names the backup.
class BackupOnSave {
 public:
  BackupOnSave(const std::filesystem::path& file, std::filesystem::path backup);
  ~BackupOnSave();
  BackupOnSave(const BackupOnSave&) = delete;
  BackupOnSave& operator=(const BackupOnSave&) = delete;

  const std::filesystem::path& Backup() const { return backup_; }
  // The request for that file on this thread, or null.
  static const BackupOnSave* For(const std::filesystem::path& file);

 private:
  std::filesystem::path file_;
  std::filesystem::path backup_;
  const BackupOnSave* outer_;
};

// A private file (only its owner may read it) beside the file that writing to the target changes,
// named like the temporaries of the target's writes and locked while it lives: for a library that
// must write a file of its own before the data is saved through WriteFileSafely. Removed with the
// object; one a killed process left is removed by the next write of the target. FileWriteError
// when it cannot be made.
class ScratchFile {
 public:
  explicit ScratchFile(const std::filesystem::path& target);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

// Removes the hidden temporary files that writes of this file (through its links) left behind
// when they were killed: only files of the temporaries' own naming, owned by this user, and only
// those that no running write holds locked. Never fails; what cannot be removed stays.
void RemoveStaleTemporaries(const std::filesystem::path& path) noexcept;

// Makes the backup hold the file's current content, replacing an older backup in one step, so a
// failure leaves the older backup whole. Nothing happens when the file does not exist. Costs no copy
// where the file system allows a second link to the file.
void BackupFile(const std::filesystem::path& file, const std::filesystem::path& backup);

}  // namespace Morrowfell
