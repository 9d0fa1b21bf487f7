/*
 * Numbers icons by their position and loads a resource on its first request only: IndexOf() asks
 * the map and calls AddImage() on a miss.
 */
#include <panes/PaneImages.h>

#include <services/ResourcePictures.h>

#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>

#include <QPixmap>

#include <string>

namespace Morrowfell {

PaneImages::PaneImages(std::vector<QIcon> fixed) : icons_(std::move(fixed)) {
  // Index 0 must exist, as it stands in for pictures that fail to load.
  if (icons_.empty()) icons_.emplace_back();
}

int PaneImages::FindImageIndex(const BitmapResource& resource) const {
  const auto found = indexes_.find(resource);
  return found == indexes_.end() ? -1 : found->second;
}

int PaneImages::AddImage(const BitmapResource& resource) {
  int index = 0;
  try {
    QIcon icon = ResourceIcon(resource);
    index = Count();
    icons_.push_back(std::move(icon));
  } catch (const std::exception& e) {
    SignalManager::Instance().Broadcast(new LeafMessage(e.what(), Message::critical), true);
  }
  // A failure is recorded too, under index 0, so its message is not repeated at each request.
  indexes_.emplace(resource, index);
  return index;
}

int PaneImages::IndexOf(const BitmapResource& resource) {
  const int index = FindImageIndex(resource);
  return index >= 0 ? index : AddImage(resource);
}

QIcon PaneImages::Icon(int index) const {
  return index >= 0 && index < Count() ? icons_[static_cast<std::size_t>(index)] : QIcon();
}

}  // namespace Morrowfell
