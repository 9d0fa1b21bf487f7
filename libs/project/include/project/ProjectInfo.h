#pragma once

#include <morrowfell/Item.h>

#include <string>

namespace Morrowfell {

// The base of the project-information items: the site, the parties and the amendments.
class ProjectInfo : public Item {
 public:
  ProjectInfo(const std::string& name, const std::string& notes);

  // Any text, several lines.
  std::string Description() const;
  void SetDescription(const std::string& description);

  // Kind and category are the same text, so the property grid shows no separate category row.
  std::string Kind() const override;
  std::string Category() const override;
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  // The longest project ID or author: both print on one line of the page header.
  static constexpr std::size_t max_line_length = 40;

 protected:
  // One line of at most max_line_length characters (UTF-8 characters, not bytes).
  static bool IsOneShortLine(const std::string& text);

 private:
  std::string description_;
};

}  // namespace Morrowfell
