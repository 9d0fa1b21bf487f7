#include <shell/RecentProjects.h>

#include <services/SavedFiles.h>

#include <platform/Error.h>

#include <fstream>
#include <vector>

namespace Morrowfell {

namespace {

// The file holds a path a line, so a path with a line break in it cannot be kept whole: such a
// project is left out of the list rather than listed as two paths that name nothing.
bool Listable(const std::string& path) { return !path.empty() && path.find_first_of("\r\n") == std::string::npos; }

}  // namespace

RecentProjects::RecentProjects(QListWidget& list, std::function<std::filesystem::path()> file)
    : list_(list), file_(std::move(file)) {}

std::string RecentProjects::NativePath(const std::string& path) {
  return std::filesystem::path(path).make_preferred().string();
}

QStringList RecentProjects::Paths() const {
  QStringList paths;
  for (int i = 0; i < list_.count(); ++i) paths << list_.item(i)->text();
  return paths;
}

void RecentProjects::Put(const std::string& path) {
  if (!Listable(path)) return;
  Take(path);
  list_.insertItem(0, QString::fromStdString(NativePath(path)));
}

void RecentProjects::Take(const std::string& path) {
  const QString native = QString::fromStdString(NativePath(path));
  for (int i = 0; i < list_.count(); ++i) {
    if (list_.item(i)->text() == native) {
      delete list_.takeItem(i);
      break;
    }
  }
}

void RecentProjects::Add(const std::string& path) {
  if (!Listable(path)) return;
  Put(path);
  Save();
}

void RecentProjects::Remove(const std::string& path) {
  Take(path);
  Save();
}

void RecentProjects::Save() const {
  const std::filesystem::path file = file_();
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::string text;
  for (const QString& path : Paths()) text += path.toStdString() + '\n';
  // Written whole or not at all: a failed save keeps the list the file held.
  const std::string reason = SaveFile(file, text);
  if (!reason.empty()) throw Error(NotSavedText(file.string(), reason));
}

void RecentProjects::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw Error("Could not read the recent-projects file '" + file.string() + "'");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  // The oldest first, so the file's first line ends at the top.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) Put(*it);
}

}  // namespace Morrowfell
