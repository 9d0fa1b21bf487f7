/*
 * Flattens a tree widget into one text row per item, a parent before its children, and paints the
 * rows onto printer pages. PrintTree reads the whole tree first and passes the rows to PrintRows,
 * which fills in the page set-up and hands a painting callback on. Rows from another source can
 * therefore be printed along the same path.
 */
#include <panes/TreePrinting.h>

#include <services/PrinterPage.h>

#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>

#include <QPainter>
#include <QPrinter>

namespace Morrowfell {

namespace {

void AddRows(const QTreeWidgetItem& node, int level, int columns, QStringList& rows) {
  QStringList cells;
  for (int column = 0; column < columns; ++column) {
    QString text = node.text(column);
    // A cell without text but with a check state prints as a word; a partly checked one comes out
    // as "no".
    if (text.isEmpty() && node.data(column, Qt::CheckStateRole).isValid()) {
      text = node.checkState(column) == Qt::Checked ? "yes" : "no";
    }
    cells << text;
  }
  rows << QString(level * 2, ' ') + cells.join('\t');
  for (int i = 0; i < node.childCount(); ++i) AddRows(*node.child(i), level + 1, columns, rows);
}

void PaintRows(QPrinter& printer, const PrinterPage& page, const QString& title, const QStringList& rows) {
  ApplyPrinterPage(page, printer);
  QPainter painter(&printer);
  if (!painter.isActive()) return;
  const QRect area(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const int line = painter.fontMetrics().lineSpacing();
  int y = 0;
  auto heading = [&] {
    PaintPageTitles(page, painter, area);
    QFont bold = painter.font();
    bold.setBold(true);
    // The bold font is undone again, so that the rows after the title keep the painter's normal
    // one.
    painter.save();
    painter.setFont(bold);
    painter.drawText(QRect(0, 0, area.width(), line), Qt::AlignLeft, title);
    painter.restore();
    y = 2 * line;
  };
  heading();
  for (const QString& row : rows) {
    if (y + line > area.height()) {
      printer.newPage();
      heading();
    }
    painter.drawText(QRect(0, y, area.width(), line), Qt::AlignLeft | Qt::TextExpandTabs, row);
    y += line;
  }
}

}  // namespace

QStringList PrintedRows(const QTreeWidget& tree) {
  QStringList rows;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) AddRows(*tree.topLevelItem(i), 0, tree.columnCount(), rows);
  return rows;
}

void PrintTree(const QTreeWidget& tree, std::shared_ptr<const BaseDocument> document, const std::string& title,
               const QString& previewCaption, bool preview) {
  PrintRows(const_cast<QTreeWidget*>(&tree), PrintedRows(tree), document, title, previewCaption, preview);
}

void PrintRows(QWidget* parent, const QStringList& rows, std::shared_ptr<const BaseDocument> document,
               const std::string& title, const QString& previewCaption, bool preview) {
  const QString heading = QString::fromStdString(title);
  PrinterPage page;
  SetUpPrinterPage(document, page, false, false);
  // The callback borrows page, heading and rows, so it is valid only until this function returns.
  PrintOrPreview(parent, preview, previewCaption, title,
                 [&](QPrinter& printer) { PaintRows(printer, page, heading, rows); });
}

}  // namespace Morrowfell
