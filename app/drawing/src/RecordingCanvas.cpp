/*
 * Keeps a list of drawing calls instead of drawing, so that they can be looked up or printed
 * afterwards. Each operation goes through Record, which stores its numbers with the pen, brush,
 * font and position in force at that moment. CallsOf picks calls by name, and the output operator
 * writes one as text.
 */
#include <drawing/RecordingCanvas.h>

namespace Morrowfell {

// The reference is for filling in the extra fields straight away, as SetPixel and TextOut do; use
// it before the next call is recorded.
RecordingCanvas::Call& RecordingCanvas::Record(const std::string& operation, std::vector<int> arguments) {
  Call call;
  call.operation = operation;
  call.arguments = std::move(arguments);
  call.pen = GetPen();
  call.brush = GetBrush();
  call.font = GetFont();
  call.from = position_;
  calls_.push_back(std::move(call));
  return calls_.back();
}

void RecordingCanvas::LineTo(int x, int y) {
  // Recorded before position_ moves, so the call's from is the line's start.
  Record("LineTo", {x, y});
  position_ = {x, y};
}

void RecordingCanvas::Polygon(const std::vector<PixelPoint>& points) {
  std::vector<int> arguments;
  // Points (1, 2) and (3, 4) become 1, 2, 3, 4.
  for (const auto& point : points) {
    arguments.push_back(point.x);
    arguments.push_back(point.y);
  }
  Record("Polygon", std::move(arguments));
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
  Record("Rectangle", {left, top, right, bottom});
}

void RecordingCanvas::FrameRect(int left, int top, int right, int bottom) {
  Record("FrameRect", {left, top, right, bottom});
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
  Record("Ellipse", {left, top, right, bottom});
}

void RecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Record("Arc", {x1, y1, x2, y2, x3, y3, x4, y4});
}

void RecordingCanvas::SetPixel(int x, int y, Colour colour) { Record("SetPixel", {x, y}).colour = colour; }

void RecordingCanvas::TextOut(int x, int y, const std::string& text) { Record("TextOut", {x, y}).text = text; }

std::vector<RecordingCanvas::Call> RecordingCanvas::CallsOf(const std::string& operation) const {
  std::vector<Call> found;
  for (const auto& call : calls_)
    if (call.operation == operation) found.push_back(call);
  return found;
}

std::ostream& operator<<(std::ostream& os, const RecordingCanvas::Call& call) {
  // A text follows the numbers in quotes, as in TextOut(3, 4, "abc").
  os << call.operation << '(';
  for (std::size_t i = 0; i < call.arguments.size(); ++i) os << (i ? ", " : "") << call.arguments[i];
  if (!call.text.empty()) os << (call.arguments.empty() ? "\"" : ", \"") << call.text << '"';
  return os << ')';
}

}  // namespace Morrowfell
