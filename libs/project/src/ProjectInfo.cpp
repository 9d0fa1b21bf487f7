/*
 * Supplies what sites, parties and amendments share: a free description, the common kind and
 * category with their pictures and cursors, and the length test behind the project identifier and
 * the author. Texts and pictures are fetched from ProjectDLL at each call, not stored in the item.
 */
#include <project/ProjectInfo.h>

#include <project/ProjectDLL.h>

#include "ProjectTexts.h"

namespace Morrowfell {

using namespace ProjectTexts;

ProjectInfo::ProjectInfo(const std::string& name, const std::string& notes) : Item(name, notes) {}

std::string ProjectInfo::Description() const { return description_; }

void ProjectInfo::SetDescription(const std::string& description) { description_ = description; }

std::string ProjectInfo::Kind() const { return ProjectDLL::Instance().LoadString(project_information); }
std::string ProjectInfo::Category() const { return ProjectDLL::Instance().LoadString(project_information); }

BitmapResource ProjectInfo::KindImage(bool large) const {
  return BitmapResource(project_information_bitmap, ProjectDLL::Instance(), large);
}

BitmapResource ProjectInfo::CategoryImage(bool large) const {
  return BitmapResource(project_information_bitmap, ProjectDLL::Instance(), large);
}

CursorResource ProjectInfo::DroppingCursor() const { return CursorResource(dropping_cursor, ProjectDLL::Instance()); }
CursorResource ProjectInfo::CopyingCursor() const { return CursorResource(copying_cursor, ProjectDLL::Instance()); }

bool ProjectInfo::IsOneShortLine(const std::string& text) {
  std::size_t characters = 0;
  for (const char c : text) {
    if (c == '\n' || c == '\r') {
      return false;
    }
    // Count the first byte of each UTF-8 sequence only.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      // In "é", bytes C3 A9, C3 is counted and A9 is not, since A9 & C0 is 80.
      ++characters;
    }
  }
  // The limit itself is allowed, and so is an empty text with its count of 0.
  return characters <= max_line_length;
}

}  // namespace Morrowfell
