#pragma once
// Writing a whole file so that a failure at any point leaves the previous file as it was: the
// new content goes to a temporary file in the same folder, is flushed to the disc and renamed
// over the old file, and the folder is flushed so the rename itself survives a power cut.
// Every file the program writes (projects, exports, reports, options) goes through here.

#include <platform/Error.h>

#include <filesystem>
#include <string_view>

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

// Replaces the content of the file (through its links) with the data. The new file keeps the old
// file's permissions, or gets the usual ones for a new file. A file without write permission is
// refused, for every user. On failure FileWriteError; the old file and an older backup are untouched
// and no temporary file is left.
void WriteFileSafely(const std::filesystem::path& path, std::string_view data);

// Makes the backup hold the file's current content, replacing an older backup in one step, so a
// failure leaves the older backup whole. Nothing happens when the file does not exist. Costs no copy
// where the file system allows a second link to the file.
void BackupFile(const std::filesystem::path& file, const std::filesystem::path& backup);

}  // namespace Morrowfell
