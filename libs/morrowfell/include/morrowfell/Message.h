#pragma once
// Messages for the message board: leaves with a severity, and titled composites (logs).

#include <platform/Resource.h>

#include <chrono>
#include <list>
#include <memory>
#include <string>

namespace Morrowfell {

class Message {
 public:
  enum SeverityType { information = 0, warning = 1, error = 2, critical = 3 };

  virtual ~Message();

  virtual std::string Text() const = 0;
  virtual SeverityType Severity() const = 0;
  virtual bool IsComposite() const = 0;
  // A leaf refuses children with InternalError("Message::AddChild").
  virtual void AddChild(std::shared_ptr<Message> child);
  virtual BitmapResource Bitmap() const = 0;

  // Local time "YYYY-Mon-DD HH:MM:SS" (English month), one blank, Text().
  std::string TimestampedText() const;

  bool read = false;
  std::chrono::system_clock::time_point timestamp;

 protected:
  Message();
  Message(const Message&) = default;
  Message& operator=(const Message&) = default;
};

class LeafMessage : public Message {
 public:
  LeafMessage(const std::string& text, SeverityType severity);
  // Refuses a severity outside 0 to 3 with InternalError("LeafMessage::LeafMessage").
  LeafMessage(const std::string& text, int severity);

  std::string Text() const override;
  SeverityType Severity() const override;
  bool IsComposite() const override;
  // Core bitmap 1501 + severity.
  BitmapResource Bitmap() const override;

 private:
  std::string text_;
  SeverityType severity_;
};

class CompositeMessage : public Message {
 public:
  explicit CompositeMessage(const std::string& title);

  // The title.
  std::string Text() const override;
  // The highest severity of the children, recursively; information when empty.
  SeverityType Severity() const override;
  bool IsComposite() const override;
  void AddChild(std::shared_ptr<Message> child) override;
  // Core bitmap 1505.
  BitmapResource Bitmap() const override;

  // A leaf child of that severity, or a composite child for which this holds.
  bool HasChildWithSeverity(SeverityType severity) const;

  std::list<std::shared_ptr<Message>> children;

 private:
  std::string title_;
};

// The clock behind message time stamps and dated texts; tests may replace it (null restores the
// system clock).
void SetMessageClock(std::chrono::system_clock::time_point (*clock)());
std::chrono::system_clock::time_point MessageClockNow();

// Local time of that moment as "YYYY-Mon-DD HH:MM:SS" (English month, whatever the locale).
std::string FormatTimestamp(std::chrono::system_clock::time_point moment);
// Local date of that moment as "YYYY-Mon-DD".
std::string FormatDate(std::chrono::system_clock::time_point moment);

}  // namespace Morrowfell
