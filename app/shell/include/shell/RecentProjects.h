#pragma once
// The recent projects: the list the application menu shows, most recent first, kept in a file
// after every change so that the next run offers the same list.

#include <QListWidget>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <string>

namespace Morrowfell {

class RecentProjects {
 public:
  // list: the widget that shows the paths; file: where they are kept, asked for at each save.
  RecentProjects(QListWidget& list, std::function<std::filesystem::path()> file);

  // The path in the system's own form, as the list holds it.
  static std::string NativePath(const std::string& path);

  QStringList Paths() const;
  // Puts the path at the top, once, and saves.
  void Add(const std::string& path);
  // Takes the path out of the list, and saves.
  void Remove(const std::string& path);
  // Throws an Error naming the file when it cannot be written.
  void Save() const;
  // Adds the paths the file holds (one a line, most recent first) without writing it back; throws
  // an Error naming the file when it cannot be read.
  void Load(const std::filesystem::path& file);

 private:
  // The list changes alone; each save flushes the file to the disc, so one change saves once.
  void Put(const std::string& path);
  void Take(const std::string& path);

  QListWidget& list_;
  std::function<std::filesystem::path()> file_;
};

}  // namespace Morrowfell
