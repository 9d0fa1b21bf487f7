#include <morrowfell/Message.h>

#include <morrowfell/MorrowfellDLL.h>

#include <platform/Error.h>

#include <atomic>
#include <cstdio>
#include <ctime>

namespace Morrowfell {

namespace {

std::atomic<std::chrono::system_clock::time_point (*)()> message_clock{nullptr};

const char* const month_names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::tm LocalTime(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(moment));
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace

void SetMessageClock(std::chrono::system_clock::time_point (*clock)()) { message_clock = clock; }

std::chrono::system_clock::time_point MessageClockNow() {
  const auto clock = message_clock.load();
  const auto now = clock ? clock() : std::chrono::system_clock::now();
  return std::chrono::time_point_cast<std::chrono::microseconds>(now);
}

std::string FormatTimestamp(std::chrono::system_clock::time_point moment) {
  const std::tm t = LocalTime(moment);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%s-%02d %02d:%02d:%02d", t.tm_year + 1900, month_names[t.tm_mon % 12],
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

std::string FormatDate(std::chrono::system_clock::time_point moment) {
  const std::tm t = LocalTime(moment);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%s-%02d", t.tm_year + 1900, month_names[t.tm_mon % 12], t.tm_mday);
  return text;
}

Message::Message() : timestamp(MessageClockNow()) {}

Message::~Message() = default;

void Message::AddChild(std::shared_ptr<Message> /*child*/) { throw InternalError("Message::AddChild"); }

std::string Message::TimestampedText() const { return FormatTimestamp(timestamp) + " " + Text(); }

LeafMessage::LeafMessage(const std::string& text, SeverityType severity) : text_(text), severity_(severity) {
  if (severity < information || severity > critical) throw InternalError("LeafMessage::LeafMessage");
}

LeafMessage::LeafMessage(const std::string& text, int severity) : text_(text), severity_(information) {
  if (severity < information || severity > critical) throw InternalError("LeafMessage::LeafMessage");
  severity_ = static_cast<SeverityType>(severity);
}

std::string LeafMessage::Text() const { return text_; }

Message::SeverityType LeafMessage::Severity() const { return severity_; }

bool LeafMessage::IsComposite() const { return false; }

BitmapResource LeafMessage::Bitmap() const { return BitmapResource(1501 + severity_, MorrowfellDLL::Instance()); }

CompositeMessage::CompositeMessage(const std::string& title) : title_(title) {}

std::string CompositeMessage::Text() const { return title_; }

Message::SeverityType CompositeMessage::Severity() const {
  SeverityType highest = information;
  for (const auto& child : children) {
    if (child && child->Severity() > highest) highest = child->Severity();
  }
  return highest;
}

bool CompositeMessage::IsComposite() const { return true; }

void CompositeMessage::AddChild(std::shared_ptr<Message> child) {
  if (child) children.push_back(std::move(child));
}

BitmapResource CompositeMessage::Bitmap() const { return BitmapResource(1505, MorrowfellDLL::Instance()); }

bool CompositeMessage::HasChildWithSeverity(SeverityType severity) const {
  for (const auto& child : children) {
    if (!child) continue;
    if (child->IsComposite()) {
      if (const auto* composite = dynamic_cast<const CompositeMessage*>(child.get());
          composite && composite->HasChildWithSeverity(severity)) {
        return true;
      }
    } else if (child->Severity() == severity) {
      return true;
    }
  }
  return false;
}

}  // namespace Morrowfell
