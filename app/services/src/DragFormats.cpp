/*
 * Fills and reads the MIME data of a drag: private formats, mapped to MIME types by one table,
 * carry the source window, the object's text, its type and a random number that marks the running
 * process. SetDragFormats writes them in one go, and the reading functions look up the same table
 * and return nullopt when the data lacks a format. Comparing the number in the data with the
 * process's own tells a drag of this process from one of another.
 */
#include <services/DragFormats.h>

#include <platform/Error.h>

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <utility>

namespace Morrowfell {

const char* const DragDropFormatNames::marker = "Ta/v drag/drop format";
const char* const DragDropFormatNames::instance = "Ta/v instance";
const char* const DragDropFormatNames::window = "Ta/v window";
const char* const DragDropFormatNames::object = "Ta/v Object";
const char* const DragDropFormatNames::object_type = "Ta/v Object Type";
const char* const DragDropFormatNames::object_copy = "1";
const char* const DragDropFormatNames::project_tree_window = "TMfProjectManager";
const char* const DragDropFormatNames::item_palette_window = "TMfStockyard";
const char* const DragDropFormatNames::drawing_board_window = "TMfDrawingBoard";

namespace {

// The one mapping of the private formats to MIME types, in the order a drag source offers them.
const std::array<std::pair<const char*, const char*>, 6> mime_types{{
    {DragDropFormatNames::marker, "application/x-tav-drag-drop-format"},
    {DragDropFormatNames::instance, "application/x-tav-instance"},
    {DragDropFormatNames::window, "application/x-tav-window"},
    {DragDropFormatNames::object, "application/x-tav-object"},
    {DragDropFormatNames::object_type, "application/x-tav-object-type"},
    {DragDropFormatNames::object_copy, "application/x-tav-1"},
}};

}  // namespace

QString DragDropFormatNames::MimeType(const std::string& format) {
  // Comparing the std::string with the name compares characters, not pointers, so a caller may
  // pass its own copy of a format's text.
  for (const auto& [name, mime] : mime_types) {
    if (format == name) return QString::fromLatin1(mime);
  }
  // A format outside the table throws, and DragFormatData lets that pass, so its nullopt means
  // only that a known format is absent from the data.
  throw InvalidArgument(format);
}

unsigned long long DragInstanceNumber() {
  // Drawn at the first call and kept until the process ends, so its drags all carry the same
  // number.
  static const unsigned long long number = QRandomGenerator::system()->generate64();
  return number;
}

void SetDragFormats(QMimeData& source, unsigned long long instance, const std::string& window,
                    const std::string& object, const std::string& objectType) {
  source.clear();
  const QByteArray text = QByteArray::fromStdString(object);
  // Runs parallel to mime_types: value i goes out under type i, so the two lists must change
  // together. The marker gets empty data, and the object's text goes out twice, as object and as
  // object_copy.
  const QByteArray values[] = {QByteArray(), QByteArray::number(instance),          QByteArray::fromStdString(window),
                               text,         QByteArray::fromStdString(objectType), text};
  for (std::size_t i = 0; i < mime_types.size(); ++i) source.setData(mime_types[i].second, values[i]);
  source.setText(QString::fromStdString(object));
}

std::optional<std::string> DragFormatData(const QMimeData& data, const std::string& format) {
  const QString mime = DragDropFormatNames::MimeType(format);
  if (!data.hasFormat(mime)) return std::nullopt;
  return data.data(mime).toStdString();
}

std::optional<std::string> TrimmedDragFormatData(const QMimeData& data, const std::string& format) {
  auto text = DragFormatData(data, format);
  if (!text) return text;
  // Without the cast, bytes from 128 up would be negative where char is signed, and every
  // non-ASCII UTF-8 byte would count as blank.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  const auto first = std::find_if_not(text->begin(), text->end(), blank);
  // The base of the reverse iterator lies just past the last non-blank: " ab " gives positions 1
  // and 3. Text of blanks only gives first at the end and last at the start, hence an empty string
  // and not nullopt.
  const auto last = std::find_if_not(text->rbegin(), text->rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

std::optional<unsigned long long> DragInstanceOf(const QMimeData& data) {
  const auto text = DragFormatData(data, DragDropFormatNames::instance);
  if (!text) return std::nullopt;
  bool ok = false;
  // Conversion fails for empty text, stray characters and numbers beyond 64 bits; each then counts
  // as no instance at all.
  const unsigned long long instance = QByteArray::fromStdString(*text).trimmed().toULongLong(&ok);
  if (!ok) return std::nullopt;
  return instance;
}

// An empty optional is unequal to any number, so data without a readable instance counts as
// foreign.
bool IsDragOfThisInstance(const QMimeData& data) { return DragInstanceOf(data) == DragInstanceNumber(); }

}  // namespace Morrowfell
