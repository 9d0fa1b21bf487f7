#pragma once
// Cut, copy and paste of one project item through the system clipboard. The item travels as a one-item
// carrier document in its memory form under the program's private format, so it can be pasted into
// the same project, another project or another running instance; its name and picture go along for
// other programs.

#include <morrowfell/BaseApplication.h>
#include <morrowfell/Item.h>

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

namespace Morrowfell {

class ClipboardHandler {
 public:
  // The private format's name, the same in every instance of the program.
  static const QString format;

  static ClipboardHandler& Instance();

  // The application whose open project cut and paste work on.
  void SetApplication(std::weak_ptr<BaseApplication> application) { application_ = std::move(application); }

  // Puts the item on the clipboard: private format, plain-text name and the large type picture.
  void CopyItem(std::shared_ptr<Item> item);
  // CopyItem, then removes the item from the open project.
  void CutItem(std::shared_ptr<Item> item);
  // Merges the item on the clipboard into the open project and announces the paste. MemoryLockError
  // when the clipboard holds no private data; a payload that does not read as a project leaves the
  // open project unchanged.
  void PasteItem();
  // True when the clipboard holds data in the private format.
  bool CanPaste() const;

  // The private format block of the item: the carrier's memory form followed by one blank.
  static std::string StreamToSharedMemory(std::shared_ptr<Item> item);
  // The carrier a block holds (the last character, the blank, left out). MemoryLockError for an empty
  // block; the reader's error for text that is not a project.
  static std::shared_ptr<BaseDocument> ReadSharedMemory(const QByteArray& block);

 private:
  ClipboardHandler() = default;
  std::weak_ptr<BaseApplication> application_;
};

}  // namespace Morrowfell
