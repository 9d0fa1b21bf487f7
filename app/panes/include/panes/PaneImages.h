#pragma once
// The pictures of a pane's nodes and links: each distinct bitmap resource is decoded once and kept at
// a fixed index for the pane's life. A picture that cannot be loaded is reported once (severity 3) and
// answered with index 0 from then on, so the node is still shown.

#include <platform/Resource.h>

#include <QIcon>

#include <map>
#include <vector>

namespace Morrowfell {

class PaneImages {
 public:
  // The fixed pictures the pane's own commands and groups use come first.
  explicit PaneImages(std::vector<QIcon> fixed = {QIcon()});

  // The index of the resource's picture, added on first use.
  int IndexOf(const BitmapResource& resource);
  // -1 when the resource has no index yet.
  int FindImageIndex(const BitmapResource& resource) const;
  int AddImage(const BitmapResource& resource);
  QIcon Icon(int index) const;
  int Count() const { return static_cast<int>(icons_.size()); }

 private:
  std::vector<QIcon> icons_;
  std::map<BitmapResource, int> indexes_;
};

}  // namespace Morrowfell
