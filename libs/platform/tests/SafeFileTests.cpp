#include <platform/SafeFile.h>

#include "KilledWrite.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Morrowfell {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

mode_t Mode(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
  return status.st_mode & 07777;
}

ino_t Inode(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
  return status.st_ino;
}

std::size_t Entries(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A folder of its own under the given parent; others may enter it, for the test that runs as
// another user.
class Folder {
 public:
  explicit Folder(const fs::path& parent = fs::temp_directory_path()) {
    std::string pattern = (parent / "corvale-safe-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path = pattern;
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  }
  ~Folder() {
    std::error_code ignored;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  fs::path path;
};

// A full disc, as far as one process can tell: writes fail once a file would grow past the limit.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit saved_ {};
  void (*previous_)(int) = nullptr;
};

// The reason a call gave, "" when it succeeded.
template <class Call>
std::string Failure(Call call) {
  try {
    call();
  } catch (const FileWriteError& e) {
    return e.what();
  }
  return "";
}

TEST(WriteFileSafely, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingBeside) {
  const Folder folder;
  const fs::path file = folder.path / "p.cvx";
  Write(file, "old");
  ::chmod(file.c_str(), 0640);
  const ino_t before = Inode(file);

  WriteFileSafely(file, "new");
  EXPECT_EQ(Read(file), "new");
  EXPECT_NE(Inode(file), before);  // renamed into place, not written over
  EXPECT_EQ(Mode(file), 0640u);
  EXPECT_EQ(Entries(folder.path), 1u);

  // A new file gets the usual permissions, not the temporary file's private ones.
  const mode_t mask = ::umask(022);
  WriteFileSafely(folder.path / "new.cvx", "x");
  ::umask(mask);
  EXPECT_EQ(Mode(folder.path / "new.cvx"), 0644u);
}

TEST(WriteFileSafely, WritesTheFileALinkNamesAndKeepsTheLink) {
  const Folder folder;
  fs::create_directories(folder.path / "projects");
  const fs::path file = folder.path / "projects" / "p.cvx";
  Write(file, "old");
  // A relative link to a link, as people make them.
  fs::create_symlink("projects/p.cvx", folder.path / "near.cvx");
  fs::create_symlink(folder.path / "near.cvx", folder.path / "far.cvx");

  EXPECT_EQ(WriteTarget(folder.path / "far.cvx"), folder.path / "projects" / "p.cvx");
  WriteFileSafely(folder.path / "far.cvx", "new");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path / "far.cvx")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path / "near.cvx")));
  EXPECT_EQ(Read(file), "new");

  // A link to a file that does not exist yet makes that file.
  fs::create_symlink("projects/later.cvx", folder.path / "later.cvx");
  WriteFileSafely(folder.path / "later.cvx", "first");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path / "later.cvx")));
  EXPECT_EQ(Read(folder.path / "projects" / "later.cvx"), "first");
}

// A save replaces the file by a rename, which would put a regular file in the place of whatever the
// path names: only a regular file is saved over, and the reason names what is there.
TEST(WriteFileSafely, RefusesAnythingButARegularFileAtTheEndOfItsLinks) {
  const Folder folder;
  const fs::path fifo = folder.path / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const fs::path device = folder.path / "null";  // a device of our own: the system's is not put at risk
  const bool have_device = ::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  fs::create_directories(folder.path / "folder");
  // A link that leads round to itself ends in a link, which the system would not follow either.
  fs::create_symlink("loop-b.cvx", folder.path / "loop-a.cvx");
  fs::create_symlink("loop-a.cvx", folder.path / "loop-b.cvx");

  struct Case {
    const char* what;
    fs::path saved;    // the path saved to (a link)
    fs::path refused;  // what the reason names
    std::string reason;
  };
  const std::string not_regular = "' is not a regular file: only a regular file is saved over";
  std::vector<Case> cases = {
      {"a FIFO", folder.path / "to-fifo.cvx", fifo, "'" + fifo.string() + not_regular},
      {"a folder", folder.path / "to-folder.cvx", folder.path / "folder",
       "'" + (folder.path / "folder").string() + not_regular},
      {"a link loop", folder.path / "loop-a.cvx", {}, std::strerror(ELOOP)},
  };
  fs::create_symlink(fifo, cases[0].saved);
  fs::create_symlink("folder", cases[1].saved);
  if (have_device) {
    cases.push_back({"a device", folder.path / "to-device.cvx", device, "'" + device.string() + not_regular});
    fs::create_symlink(device, cases.back().saved);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path backup = folder.path / "p.bak";
    const BackupOnSave request(c.saved, backup);
    EXPECT_EQ(Failure([&] { WriteFileSafely(c.saved, "saved"); }), c.reason);
    EXPECT_FALSE(fs::exists(fs::symlink_status(backup)));
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(folder.path / "folder"));
  EXPECT_TRUE(fs::is_empty(folder.path / "folder"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path / "loop-b.cvx")));
  if (have_device) {
    EXPECT_TRUE(fs::is_character_file(device));
  }
  // Nothing but what the test made: the pipe, the folder, the loop's two links, the links to the pipe
  // and the folder, and the device and its link.
  EXPECT_EQ(Entries(folder.path), have_device ? 8u : 6u);
}

TEST(MayFollowLink, ALinkInASharedStickyFolderOnlyWhenItIsTheFollowersOrTheFolderOwners) {
  struct Case {
    const char* what;
    uid_t link;
    mode_t folder_mode;
    uid_t folder;
    uid_t follower;
    bool follows;
  } const cases[] = {
      {"the follower's own link in /tmp", 1000, 01777, 0, 1000, true},
      {"another user's link in /tmp", 1001, 01777, 0, 1000, false},
      {"the folder owner's link in /tmp", 0, 01777, 0, 1000, true},
      {"another user's link, root following", 1001, 01777, 0, 0, false},
      {"a link of the folder's owner, root following", 1001, 01777, 1001, 0, true},
      {"a shared folder without the sticky bit", 1001, 0777, 0, 1000, true},
      {"a sticky folder others may not write", 1001, 01775, 0, 1000, true},
      {"a private folder", 1001, 0700, 1000, 1000, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayFollowLink(c.link, S_IFDIR | c.folder_mode, c.folder, c.follower), c.follows) << c.what;
  }
}

// Save As to a name in /tmp where another user planted a link to one of the person's files.
TEST(WriteFileSafely, DoesNotFollowAnotherUsersLinkInASharedStickyFolder) {
  const Folder folder;
  const fs::path mine = folder.path / "mine.cvx";
  Write(mine, "mine");
  const fs::path shared = folder.path / "shared";
  fs::create_directories(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const fs::path planted = shared / "p.cvx";
  fs::create_symlink(mine, planted);
  // Only root may give a link away.
  if (::lchown(planted.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot give a link to another user";

  const fs::path backup = shared / "p.bak";
  {
    const BackupOnSave request(planted, backup);
    EXPECT_EQ(Failure([&] { WriteFileSafely(planted, "saved"); }),
              "The link '" + planted.string() +
                  "' belongs to another user in a folder shared with others, and is not followed");
  }
  EXPECT_EQ(Read(mine), "mine");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(planted)));
  EXPECT_FALSE(fs::exists(fs::symlink_status(backup)));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path / "mine.bak")));
  EXPECT_EQ(Entries(shared), 1u);

  // The person's own link there is followed.
  ASSERT_EQ(::lchown(planted.c_str(), ::geteuid(), ::getegid()), 0);
  WriteFileSafely(planted, "saved");
  EXPECT_EQ(Read(mine), "saved");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(planted)));
}

TEST(WriteFileSafely, RefusesAReadOnlyFileForEveryUser) {
  const Folder folder;
  const fs::path file = folder.path / "p.cvx";
  Write(file, "old");
  ::chmod(file.c_str(), 0444);
  EXPECT_EQ(Failure([&] { WriteFileSafely(file, "new"); }), "The file is read-only");
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Entries(folder.path), 1u);
}

TEST(WriteFileSafely, AWriteThatFailsHalfwayLeavesTheOldFileAndNamesTheReason) {
  const Folder folder;
  const fs::path file = folder.path / "p.cvx";
  Write(file, "old project");
  std::string reason;
  {
    const FileSizeLimit limit(64);
    reason = Failure([&] { WriteFileSafely(file, std::string(4096, 'x')); });
  }
  EXPECT_EQ(reason, "File too large");
  EXPECT_EQ(Read(file), "old project");
  EXPECT_EQ(Entries(folder.path), 1u);
}

TEST(WriteFileSafely, AFolderThatCannotBeWrittenLeavesTheOldFileEvenForRoot) {
  const Folder folder;
  const fs::path locked = folder.path / "locked";
  fs::create_directories(locked);
  Write(locked / "p.cvx", "old");
  ::chmod((locked / "p.cvx").c_str(), 0666);
  ::chmod(locked.c_str(), 0555);

  // Root writes into any folder, so the save runs in a child that gives its rights up first.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    try {
      WriteFileSafely(locked / "p.cvx", "new");
    } catch (const FileWriteError& e) {
      ::_exit(e.Code() == EACCES ? 0 : 3);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 2: could not give rights up, 3: another error";
  EXPECT_EQ(Read(locked / "p.cvx"), "old");
  EXPECT_EQ(Entries(locked), 1u);
}

TEST(BackupFile, HoldsThePreviousContentAndReplacesAnOlderBackupInOneStep) {
  const Folder folder;
  const fs::path file = folder.path / "p.cvx";
  const fs::path backup = folder.path / "p.bak";
  Write(backup, "older");
  BackupFile(file, backup);  // no file yet: the older backup stays
  EXPECT_EQ(Read(backup), "older");

  Write(file, "previous");
  BackupFile(file, backup);
  EXPECT_EQ(Read(backup), "previous");
  // Taken twice without a save in between, and then saved: the backup keeps what was there.
  BackupFile(file, backup);
  EXPECT_EQ(Entries(folder.path), 2u);
  WriteFileSafely(file, "saved");
  EXPECT_EQ(Read(backup), "previous");
  EXPECT_EQ(Read(file), "saved");
  EXPECT_EQ(Entries(folder.path), 2u);
}

TEST(BackupFile, ACopyThatFailsLeavesTheOlderBackupWhole) {
  // Links cannot cross file systems, so a backup in another one is a copy.
  const Folder here;
  if (!fs::is_directory("/dev/shm")) GTEST_SKIP() << "no second file system at /dev/shm";
  const Folder there("/dev/shm");
  struct stat a {
  }, b{};
  ::stat(here.path.c_str(), &a);
  ::stat(there.path.c_str(), &b);
  if (a.st_dev == b.st_dev) GTEST_SKIP() << "/dev/shm is on the same file system";

  const fs::path file = here.path / "p.cvx";
  const fs::path backup = there.path / "p.bak";
  Write(file, std::string(8192, 'p'));
  ::chmod(file.c_str(), 0640);
  Write(backup, "older");
  std::string reason;
  {
    const FileSizeLimit limit(1024);
    reason = Failure([&] { BackupFile(file, backup); });
  }
  EXPECT_EQ(reason, "File too large");
  EXPECT_EQ(Read(backup), "older");
  EXPECT_EQ(Entries(there.path), 1u);

  BackupFile(file, backup);
  EXPECT_EQ(Read(backup), std::string(8192, 'p'));
  EXPECT_EQ(Mode(backup), 0640u);
  EXPECT_EQ(Entries(there.path), 1u);
}

TEST(BackupOnSave, TheBackupIsReplacedOnlyWithTheSaveAndAFailedSaveLeavesBothWhole) {
  const Folder folder;
  const fs::path file = folder.path / "p.cvx";
  const fs::path backup = folder.path / "p.bak";
  Write(file, "previous");
  Write(backup, "older");
  {
    const BackupOnSave request(file, backup);
    std::string reason;
    {
      const FileSizeLimit limit(64);  // a full disc
      reason = Failure([&] { WriteFileSafely(file, std::string(4096, 'x')); });
    }
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(Read(file), "previous");
    EXPECT_EQ(Read(backup), "older");
    EXPECT_EQ(Entries(folder.path), 2u);

    WriteFileSafely(folder.path / "other.cvx", "x");  // another file: no backup of it
    EXPECT_FALSE(fs::exists(folder.path / "other.bak"));
    fs::remove(folder.path / "other.cvx");

    WriteFileSafely(file, "saved");
    EXPECT_EQ(Read(file), "saved");
    EXPECT_EQ(Read(backup), "previous");
    EXPECT_EQ(Entries(folder.path), 2u);
  }
  WriteFileSafely(file, "later");  // the request has ended
  EXPECT_EQ(Read(backup), "previous");
}

// A save killed between taking the backup and replacing the file leaves the backup a second name of
// the file itself.
TEST(BackupOnSave, ABackupThatIsAlreadyTheFileItselfIsSavedOver) {
  const Folder folder;
  const fs::path file = folder.path / "p.cvx";
  const fs::path backup = folder.path / "p.bak";
  Write(file, "previous");
  BackupFile(file, backup);
  ASSERT_EQ(Inode(backup), Inode(file));
  const BackupOnSave request(file, backup);
  WriteFileSafely(file, "saved");
  EXPECT_EQ(Read(file), "saved");
  EXPECT_EQ(Read(backup), "previous");
  EXPECT_EQ(Entries(folder.path), 2u);
}

TEST(BackupOnSave, ABackupThatCannotBeMadeFailsTheSaveNamingTheBackup) {
  const Folder folder;
  const fs::path file = folder.path / "p.cvx";
  const fs::path backup = folder.path / "p.bak";
  Write(file, "previous");
  fs::create_directories(backup / "inside");  // a folder in the backup's place
  const BackupOnSave request(file, backup);
  const std::string reason = Failure([&] { WriteFileSafely(file, "saved"); });
  EXPECT_EQ(reason, "The backup '" + backup.string() + "' could not be made: Is a directory");
  EXPECT_EQ(Read(file), "previous");
  EXPECT_TRUE(fs::is_directory(backup / "inside"));
  EXPECT_EQ(Entries(folder.path), 2u);
}

TEST(ScratchFile, IsPrivateBesideTheFileALinkNamesAndOutlivesAWriteOfItUntilItEnds) {
  const Folder folder;
  fs::create_directories(folder.path / "projects");
  const fs::path file = folder.path / "projects" / "p.xlsx";
  fs::create_symlink("projects/p.xlsx", folder.path / "p.xlsx");
  fs::path scratch;
  {
    const mode_t mask = ::umask(0);
    const ScratchFile made(folder.path / "p.xlsx");
    ::umask(mask);
    scratch = made.Path();
    EXPECT_EQ(scratch.parent_path(), folder.path / "projects");
    EXPECT_EQ(Mode(scratch), 0600u);
    Write(scratch, "staged");
    // The next write of the file tidies up only what no one holds.
    WriteFileSafely(file, Read(scratch));
    EXPECT_EQ(Read(scratch), "staged");
  }
  EXPECT_FALSE(fs::exists(scratch));
  EXPECT_EQ(Read(file), "staged");
  EXPECT_EQ(Entries(folder.path / "projects"), 1u);
  EXPECT_THROW(ScratchFile(folder.path / "missing" / "p.xlsx"), FileWriteError);
}

TEST(RemoveStaleTemporaries, TheNextWriteRemovesWhatAKilledWriteLeftAndNothingElse) {
  const Folder folder;
  const fs::path file = folder.path / "p.cvx";
  Write(file, "old");
  ASSERT_TRUE(Testing::KillAWriteOf(file));
  ASSERT_EQ(Entries(folder.path), 2u) << "the killed write left no temporary";
  std::string left;
  for (const auto& entry : fs::directory_iterator(folder.path)) {
    if (entry.path() != file) left = entry.path().filename().string();
  }
  // What is not ours: other programs' hidden files, another file's temporaries, ours in use.
  const std::string others[] = {".p.cvx.abc123",    ".p.cvx.swp",      "p.cvx.mf~abc123",
                                ".q.cvx.mf~abc123", ".p.cvx.mf~abc12", ".p.cvx.mf~abc1234"};
  for (const auto& name : others) Write(folder.path / name, "theirs");
  const fs::path in_use = folder.path / ".p.cvx.mf~InUse1";
  Write(in_use, "being written");
  const int held = ::open(in_use.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  WriteFileSafely(file, "new");
  EXPECT_EQ(Read(file), "new");
  EXPECT_FALSE(fs::exists(folder.path / left)) << left;
  for (const auto& name : others) EXPECT_EQ(Read(folder.path / name), "theirs") << name;
  EXPECT_EQ(Read(in_use), "being written");

  // Once its writer is gone, opening the project (which asks for this) removes it too.
  ::close(held);
  RemoveStaleTemporaries(file);
  EXPECT_FALSE(fs::exists(in_use));
  EXPECT_EQ(Entries(folder.path), 1u + std::size(others));
}

TEST(RemoveStaleTemporaries, FindsTheTemporariesOfTheFileALinkNames) {
  const Folder folder;
  fs::create_directories(folder.path / "projects");
  const fs::path file = folder.path / "projects" / "p.cvx";
  Write(file, "old");
  fs::create_symlink("projects/p.cvx", folder.path / "p.cvx");
  ASSERT_TRUE(Testing::KillAWriteOf(folder.path / "p.cvx"));
  EXPECT_EQ(Entries(folder.path / "projects"), 2u);
  RemoveStaleTemporaries(folder.path / "p.cvx");
  EXPECT_EQ(Entries(folder.path / "projects"), 1u);
  EXPECT_EQ(Read(file), "old");
}

}  // namespace
}  // namespace Morrowfell
