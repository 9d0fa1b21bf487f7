#pragma once
// Pictures, icons and cursors of a module by number, handed out as PNG or SVG bytes for the GUI to decode.

#include <platform/Module.h>

#include <cstdint>
#include <optional>
#include <span>

namespace Morrowfell {

class Resource {
 public:
  enum class Kind : int { bitmap, cursor, icon };

  Resource() = default;
  ModuleHandle Instance() const { return handle_; }
  int Id() const { return id_; }
  Kind GetKind() const { return kind_; }
  const ResourceTable* Table() const { return table_; }
  // The size in pixels the picture is drawn at unless asked for another; 0 when the module has no such picture.
  int Width() const;
  int Height() const;

  bool operator<(const Resource& other) const;
  bool operator==(const Resource& other) const;

 protected:
  Resource(Kind kind, int id, const Module& module);
  const ImageEntry* Find() const;

 private:
  ModuleHandle handle_ = nullptr;
  const ResourceTable* table_ = nullptr;
  Kind kind_ = Kind::bitmap;
  int id_ = 0;
};

class BitmapResource : public Resource {
 public:
  BitmapResource() = default;
  BitmapResource(int id, const Module& module);
  // The large picture has the small one's number plus 16.
  BitmapResource(int id, const Module& module, bool large);
  std::optional<std::span<const std::uint8_t>> Load() const;
};

class IconResource : public Resource {
 public:
  IconResource() = default;
  IconResource(int id, const Module& module);
  IconResource(int id, const Module& module, bool large);
  std::optional<std::span<const std::uint8_t>> Load() const;
};

class CursorResource : public Resource {
 public:
  struct CursorImage {
    std::span<const std::uint8_t> data;  // PNG or SVG
    int hot_x;
    int hot_y;
  };
  CursorResource() = default;
  CursorResource(int id, const Module& module);
  std::optional<CursorImage> Load() const;
};

}  // namespace Morrowfell
