#include <platform/Resource.h>

#include <algorithm>
#include <tuple>

namespace Morrowfell {

Resource::Resource(Kind kind, int id, const Module& module)
    : handle_(module.Instance()), table_(&module.Resources()), kind_(kind), id_(id) {}

bool Resource::operator<(const Resource& other) const {
  return std::make_tuple(table_, int(kind_), id_) < std::make_tuple(other.table_, int(other.kind_), other.id_);
}

bool Resource::operator==(const Resource& other) const {
  return table_ == other.table_ && kind_ == other.kind_ && id_ == other.id_;
}

const ImageEntry* Resource::Find() const {
  if (table_ == nullptr) return nullptr;
  std::span<const ImageEntry> images;
  switch (kind_) {
    case Kind::bitmap: images = table_->bitmaps; break;
    case Kind::cursor: images = table_->cursors; break;
    case Kind::icon: images = table_->icons; break;
  }
  const auto found = std::lower_bound(images.begin(), images.end(), id_,
                                      [](const ImageEntry& entry, int key) { return entry.id < key; });
  return found != images.end() && found->id == id_ ? &*found : nullptr;
}

int Resource::Width() const {
  const ImageEntry* entry = Find();
  return entry != nullptr ? entry->width : 0;
}

int Resource::Height() const {
  const ImageEntry* entry = Find();
  return entry != nullptr ? entry->height : 0;
}

BitmapResource::BitmapResource(int id, const Module& module) : Resource(Kind::bitmap, id, module) {}
BitmapResource::BitmapResource(int id, const Module& module, bool large)
    : Resource(Kind::bitmap, large ? id + 16 : id, module) {}

std::optional<std::span<const std::uint8_t>> BitmapResource::Load() const {
  if (const ImageEntry* entry = Find()) return entry->data;
  return std::nullopt;
}

IconResource::IconResource(int id, const Module& module) : Resource(Kind::icon, id, module) {}
IconResource::IconResource(int id, const Module& module, bool large)
    : Resource(Kind::icon, large ? id + 16 : id, module) {}

std::optional<std::span<const std::uint8_t>> IconResource::Load() const {
  if (const ImageEntry* entry = Find()) return entry->data;
  return std::nullopt;
}

CursorResource::CursorResource(int id, const Module& module) : Resource(Kind::cursor, id, module) {}

std::optional<CursorResource::CursorImage> CursorResource::Load() const {
  if (const ImageEntry* entry = Find()) return CursorImage{entry->data, entry->hot_x, entry->hot_y};
  return std::nullopt;
}

}  // namespace Morrowfell
