#pragma once
// The one synchronous signal hub. Every emission calls every connected slot on the emitting thread
// before it returns; a slot may emit, connect or disconnect (also its own signal). Keep the
// connection in a boost::signals2::scoped_connection for the lifetime of the receiver.

#include <platform/Module.h>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Morrowfell {

class BaseApplication;
class BaseDocument;
class Item;
class Message;
struct KeyboardPress;
class LengthPosition;  // the drawing board's position payload

typedef std::shared_ptr<const BaseApplication> BaseApplicationSignalPtr;
typedef std::shared_ptr<const BaseDocument> BaseDocumentSignalPtr;
typedef std::shared_ptr<const Item> ItemSignalPtr;
typedef std::shared_ptr<Message> MessageSignalPtr;
typedef std::shared_ptr<KeyboardPress> KeyboardPressPtr;
typedef std::shared_ptr<LengthPosition> PositionSignalPtr;

class SignalManager {
 public:
  typedef std::function<void(BaseApplicationSignalPtr)> ApplicationSlot;
  typedef std::function<void(BaseDocumentSignalPtr)> DocumentSlot;
  typedef std::function<void(ItemSignalPtr)> ItemSlot;
  typedef std::function<void(MessageSignalPtr, bool)> MessageSlot;
  typedef std::function<void(const std::string&)> CreateRequestedSlot;
  typedef std::function<void(int)> IntSlot;
  typedef std::function<void(WindowHandle)> WindowSlot;
  typedef std::function<void()> PasteItemSlot;
  typedef std::function<void(KeyboardPressPtr)> KeyboardPressSlot;
  typedef std::function<void(PositionSignalPtr)> PositionSlot;

  typedef ApplicationSlot AppStartedSlot;
  typedef ApplicationSlot ProgramOptionsChangedSlot;
  typedef DocumentSlot DocumentCreatedSlot;
  typedef DocumentSlot DocumentOpenedSlot;
  typedef DocumentSlot DocumentSavedSlot;
  typedef DocumentSlot DocumentClosedSlot;
  typedef ItemSlot ItemCreatedSlot;
  typedef ItemSlot ItemSelectedSlot;
  typedef ItemSlot ItemDeselectedSlot;
  typedef ItemSlot ItemEditingSlot;
  typedef ItemSlot ItemChangedSlot;
  typedef ItemSlot ItemDestroyedSlot;
  typedef IntSlot VisualAppearanceChangedSlot;
  typedef WindowSlot InitialiseDisplaySlot;
  typedef KeyboardPressSlot KeyboardPressNotifySlot;
  typedef WindowSlot DrawingChangedSlot;
  typedef IntSlot ScaleChangedSlot;
  typedef PositionSlot DrawingPositionNotifySlot;

  typedef boost::signals2::connection Connection;
  typedef boost::signals2::connect_position Position;

  static SignalManager& Instance();

  SignalManager(const SignalManager&) = delete;
  SignalManager& operator=(const SignalManager&) = delete;

  Connection ConnectToAppStarted(const ApplicationSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToProgramOptionsChanged(const ApplicationSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToDocumentCreated(const DocumentSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToDocumentOpened(const DocumentSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToDocumentSaved(const DocumentSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToDocumentClosed(const DocumentSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToItemCreated(const ItemSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToItemSelected(const ItemSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToItemDeselected(const ItemSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToItemEditing(const ItemSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToItemChanged(const ItemSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToItemDestroyed(const ItemSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToMessage(const MessageSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToCreateRequested(const CreateRequestedSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToVisualAppearanceChanged(const IntSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToInitialiseDisplay(const WindowSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToPasteItem(const PasteItemSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToKeyboardPressNotify(const KeyboardPressSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToDrawingChanged(const WindowSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToScaleChanged(const IntSlot& slot, Position at = boost::signals2::at_back);
  Connection ConnectToDrawingPositionNotify(const PositionSlot& slot, Position at = boost::signals2::at_back);

  void AppStarted(BaseApplicationSignalPtr application) const;
  void ProgramOptionsChanged(BaseApplicationSignalPtr application) const;
  void DocumentCreated(BaseDocumentSignalPtr document) const;
  void DocumentOpened(BaseDocumentSignalPtr document) const;
  void DocumentSaved(BaseDocumentSignalPtr document) const;
  void DocumentClosed(BaseDocumentSignalPtr document) const;
  void ItemCreated(ItemSignalPtr item) const;
  void ItemSelected(ItemSignalPtr item) const;
  void ItemDeselected(ItemSignalPtr item) const;
  void ItemEditing(ItemSignalPtr item) const;
  void ItemChanged(ItemSignalPtr item) const;
  void ItemDestroyed(ItemSignalPtr item) const;
  void CreateRequested(const std::string& name) const;
  void VisualAppearanceChanged(int style) const;
  void InitialiseDisplay(WindowHandle window) const;
  void PasteItem() const;
  void KeyboardPressNotify(KeyboardPressPtr press) const;
  void DrawingChanged(WindowHandle window) const;
  void ScaleChanged(int denominator) const;
  void DrawingPositionNotify(PositionSignalPtr position) const;

  // Emits the Message signal with the message and the flag unchanged; takes ownership of a raw
  // pointer. A null message emits nothing.
  void Broadcast(Message* message, bool flag) const;
  void Broadcast(std::shared_ptr<Message> message, bool flag) const;

 private:
  SignalManager();
  ~SignalManager();

  struct Signals;
  std::unique_ptr<Signals> signals_;
};

}  // namespace Morrowfell
