#include <services/DragFormats.h>

#include <QRandomGenerator>

namespace Morrowfell {

const char* const DragDropFormatNames::marker = "Ta/v drag/drop format";
const char* const DragDropFormatNames::instance = "Ta/v instance";
const char* const DragDropFormatNames::window = "Ta/v window";
const char* const DragDropFormatNames::object = "Ta/v Object";
const char* const DragDropFormatNames::object_type = "Ta/v Object Type";
const char* const DragDropFormatNames::project_tree_window = "TMfProjectManager";
const char* const DragDropFormatNames::item_palette_window = "TMfStockyard";
const char* const DragDropFormatNames::drawing_board_window = "TMfDrawingBoard";

unsigned long long DragInstanceNumber() {
  static const unsigned long long number = QRandomGenerator::system()->generate64();
  return number;
}

void SetDragFormats(QMimeData& source, unsigned long long instance, const std::string& window,
                    const std::string& object, const std::string& objectType) {
  source.clear();
  const QByteArray text = QByteArray::fromStdString(object);
  source.setData(DragDropFormatNames::marker, QByteArray());
  source.setData(DragDropFormatNames::instance, QByteArray::number(instance));
  source.setData(DragDropFormatNames::window, QByteArray::fromStdString(window));
  source.setData(DragDropFormatNames::object, text);
  source.setData(DragDropFormatNames::object_type, QByteArray::fromStdString(objectType));
  source.setData("1", text);
  source.setText(QString::fromStdString(object));
}

}  // namespace Morrowfell
