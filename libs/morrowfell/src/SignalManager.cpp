#include <morrowfell/SignalManager.h>

#include <morrowfell/Message.h>

#include <boost/signals2/signal.hpp>

namespace Morrowfell {

struct SignalManager::Signals {
  boost::signals2::signal<void(BaseApplicationSignalPtr)> AppStarted;
  boost::signals2::signal<void(BaseApplicationSignalPtr)> ProgramOptionsChanged;
  boost::signals2::signal<void(BaseDocumentSignalPtr)> DocumentCreated;
  boost::signals2::signal<void(BaseDocumentSignalPtr)> DocumentOpened;
  boost::signals2::signal<void(BaseDocumentSignalPtr)> DocumentSaved;
  boost::signals2::signal<void(BaseDocumentSignalPtr)> DocumentClosed;
  boost::signals2::signal<void(ItemSignalPtr)> ItemCreated;
  boost::signals2::signal<void(ItemSignalPtr)> ItemSelected;
  boost::signals2::signal<void(ItemSignalPtr)> ItemDeselected;
  boost::signals2::signal<void(ItemSignalPtr)> ItemEditing;
  boost::signals2::signal<void(ItemSignalPtr)> ItemChanged;
  boost::signals2::signal<void(ItemSignalPtr)> ItemDestroyed;
  boost::signals2::signal<void(const std::string&)> CreateRequested;
  boost::signals2::signal<void(int)> VisualAppearanceChanged;
  boost::signals2::signal<void(WindowHandle)> InitialiseDisplay;
  boost::signals2::signal<void()> PasteItem;
  boost::signals2::signal<void(KeyboardPressPtr)> KeyboardPressNotify;
  boost::signals2::signal<void(WindowHandle)> DrawingChanged;
  boost::signals2::signal<void(int)> ScaleChanged;
  boost::signals2::signal<void(PositionSignalPtr)> DrawingPositionNotify;
  boost::signals2::signal<void(MessageSignalPtr, bool)> Message;
};

SignalManager::SignalManager() : signals_(std::make_unique<Signals>()) {}

SignalManager::~SignalManager() = default;

SignalManager& SignalManager::Instance() {
  static SignalManager manager;
  return manager;
}

SignalManager::Connection SignalManager::ConnectToAppStarted(const ApplicationSlot& slot, Position at) {
  return signals_->AppStarted.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToProgramOptionsChanged(const ApplicationSlot& slot, Position at) {
  return signals_->ProgramOptionsChanged.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToDocumentCreated(const DocumentSlot& slot, Position at) {
  return signals_->DocumentCreated.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToDocumentOpened(const DocumentSlot& slot, Position at) {
  return signals_->DocumentOpened.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToDocumentSaved(const DocumentSlot& slot, Position at) {
  return signals_->DocumentSaved.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToDocumentClosed(const DocumentSlot& slot, Position at) {
  return signals_->DocumentClosed.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToItemCreated(const ItemSlot& slot, Position at) {
  return signals_->ItemCreated.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToItemSelected(const ItemSlot& slot, Position at) {
  return signals_->ItemSelected.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToItemDeselected(const ItemSlot& slot, Position at) {
  return signals_->ItemDeselected.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToItemEditing(const ItemSlot& slot, Position at) {
  return signals_->ItemEditing.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToItemChanged(const ItemSlot& slot, Position at) {
  return signals_->ItemChanged.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToItemDestroyed(const ItemSlot& slot, Position at) {
  return signals_->ItemDestroyed.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToCreateRequested(const CreateRequestedSlot& slot, Position at) {
  return signals_->CreateRequested.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToVisualAppearanceChanged(const IntSlot& slot, Position at) {
  return signals_->VisualAppearanceChanged.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToInitialiseDisplay(const WindowSlot& slot, Position at) {
  return signals_->InitialiseDisplay.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToPasteItem(const PasteItemSlot& slot, Position at) {
  return signals_->PasteItem.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToKeyboardPressNotify(const KeyboardPressSlot& slot, Position at) {
  return signals_->KeyboardPressNotify.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToDrawingChanged(const WindowSlot& slot, Position at) {
  return signals_->DrawingChanged.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToScaleChanged(const IntSlot& slot, Position at) {
  return signals_->ScaleChanged.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToDrawingPositionNotify(const PositionSlot& slot, Position at) {
  return signals_->DrawingPositionNotify.connect(slot, at);
}

SignalManager::Connection SignalManager::ConnectToMessage(const MessageSlot& slot, Position at) {
  return signals_->Message.connect(slot, at);
}

void SignalManager::AppStarted(BaseApplicationSignalPtr value) const { signals_->AppStarted(value); }

void SignalManager::ProgramOptionsChanged(BaseApplicationSignalPtr value) const {
  signals_->ProgramOptionsChanged(value);
}

void SignalManager::DocumentCreated(BaseDocumentSignalPtr value) const { signals_->DocumentCreated(value); }

void SignalManager::DocumentOpened(BaseDocumentSignalPtr value) const { signals_->DocumentOpened(value); }

void SignalManager::DocumentSaved(BaseDocumentSignalPtr value) const { signals_->DocumentSaved(value); }

void SignalManager::DocumentClosed(BaseDocumentSignalPtr value) const { signals_->DocumentClosed(value); }

void SignalManager::ItemCreated(ItemSignalPtr value) const { signals_->ItemCreated(value); }

void SignalManager::ItemSelected(ItemSignalPtr value) const { signals_->ItemSelected(value); }

void SignalManager::ItemDeselected(ItemSignalPtr value) const { signals_->ItemDeselected(value); }

void SignalManager::ItemEditing(ItemSignalPtr value) const { signals_->ItemEditing(value); }

void SignalManager::ItemChanged(ItemSignalPtr value) const { signals_->ItemChanged(value); }

void SignalManager::ItemDestroyed(ItemSignalPtr value) const { signals_->ItemDestroyed(value); }

void SignalManager::CreateRequested(const std::string& value) const { signals_->CreateRequested(value); }

void SignalManager::VisualAppearanceChanged(int value) const { signals_->VisualAppearanceChanged(value); }

void SignalManager::InitialiseDisplay(WindowHandle value) const { signals_->InitialiseDisplay(value); }

void SignalManager::PasteItem() const { signals_->PasteItem(); }

void SignalManager::KeyboardPressNotify(KeyboardPressPtr value) const { signals_->KeyboardPressNotify(value); }

void SignalManager::DrawingChanged(WindowHandle value) const { signals_->DrawingChanged(value); }

void SignalManager::ScaleChanged(int value) const { signals_->ScaleChanged(value); }

void SignalManager::DrawingPositionNotify(PositionSignalPtr value) const { signals_->DrawingPositionNotify(value); }

void SignalManager::Broadcast(Morrowfell::Message* message, bool flag) const {
  if (message == nullptr) return;
  Broadcast(std::shared_ptr<Morrowfell::Message>(message), flag);
}

void SignalManager::Broadcast(std::shared_ptr<Morrowfell::Message> message, bool flag) const {
  if (!message) return;
  signals_->Message(message, flag);
}

}  // namespace Morrowfell
