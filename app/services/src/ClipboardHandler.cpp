/*
 * Carries one item from a project to the clipboard and back. Copying clones the item and what it
 * depends on into a temporary carrier document and offers its memory form under the private
 * format; pasting reads that form into a new carrier and merges it into the open project. Cutting
 * is a copy followed by a removal. The application is held weakly, so once it is gone cut and
 * paste change no project.
 */
#include <services/ClipboardHandler.h>

#include <services/CursorLookup.h>
#include <services/DocumentMerge.h>

#include <corvale/Document.h>

#include <morrowfell/SignalManager.h>
#include <platform/Error.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>

#include <climits>

namespace Morrowfell {

const QString ClipboardHandler::format = QStringLiteral("application/x-corvale-item");

namespace {
// A carrier document: it emits no item signals of its own.
std::shared_ptr<Corvale::Document> MakeCarrier() {
  auto carrier = std::make_shared<Corvale::Document>();
  carrier->emits_signals = false;
  return carrier;
}
}  // namespace

ClipboardHandler& ClipboardHandler::Instance() {
  static ClipboardHandler handler;
  return handler;
}

std::string ClipboardHandler::StreamToSharedMemory(std::shared_ptr<Item> item) {
  const auto carrier = MakeCarrier();
  DocumentMerge(carrier).InsertItem(item);
  std::string data;
  carrier->WriteMemory(data);
  // ReadSharedMemory drops the last character without looking at it, so the two must change
  // together.
  data += ' ';
  return data;
}

std::shared_ptr<BaseDocument> ClipboardHandler::ReadSharedMemory(const QByteArray& block) {
  // The block ends with one blank that is not part of the memory form.
  if (block.isEmpty() || block.size() - 1 > INT_MAX) throw MemoryLockError("ClipboardHandler::PasteItem");
  const auto carrier = MakeCarrier();
  // The check above keeps the length within an int: a block of 101 bytes hands the reader 100, and
  // a lone blank hands it 0.
  carrier->ReadMemory(block.constData(), static_cast<int>(block.size() - 1));
  return carrier;
}

void ClipboardHandler::CopyItem(std::shared_ptr<Item> item) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard || !item) return;
  const std::string block = StreamToSharedMemory(item);
  auto mime = std::make_unique<QMimeData>();
  mime->setData(format, QByteArray(block.data(), static_cast<qsizetype>(block.size())));
  mime->setText(QString::fromStdString(item->Name()));
  // The picture is a courtesy to other programs; an item without one still travels.
  try {
    QPixmap picture;
    LoadResourceBitmap(picture, item->TypeImage(true));
    mime->setImageData(picture.toImage());
  } catch (const Error&) {
  }
  // The clipboard takes ownership of the data here, hence the release.
  clipboard->setMimeData(mime.release());
}

void ClipboardHandler::CutItem(std::shared_ptr<Item> item) {
  // Copying comes first, so an exception thrown while the carrier is built leaves the item in the
  // project.
  CopyItem(item);
  const auto application = application_.lock();
  if (!application) return;
  if (const auto document = application->GetDocument()) document->RemoveItem(item, application, nullptr);
}

void ClipboardHandler::PasteItem() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* mime = clipboard ? clipboard->mimeData() : nullptr;
  if (!mime || !mime->hasFormat(format)) throw MemoryLockError("ClipboardHandler::PasteItem");
  // The block is read in full before the project is fetched, so a reader error escapes ahead of
  // the merge. With no open project the paste ends quietly and no signal goes out.
  const auto pasted = ReadSharedMemory(mime->data(format));
  const auto application = application_.lock();
  const auto document = application ? application->GetDocument() : nullptr;
  if (!document) return;
  DocumentMerge(document).Merge(pasted);
  SignalManager::Instance().PasteItem();
}

bool ClipboardHandler::CanPaste() const {
  try {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* mime = clipboard ? clipboard->mimeData() : nullptr;
    return mime && mime->hasFormat(format);
  } catch (...) {
    return false;
  }
}

}  // namespace Morrowfell
