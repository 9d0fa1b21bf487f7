#pragma once
// Printing a pane's tree: every row of the tree, indented by level, column by column, as a paginated
// list on the program's printed page.

#include <morrowfell/BaseDocument.h>

#include <QTreeWidget>

#include <memory>
#include <string>

namespace Morrowfell {

// The rows as printed: one line per node, depth first, "  " per level, columns joined by tabs.
QStringList PrintedRows(const QTreeWidget& tree);

// Previews (modally) or prints (all pages, one copy, collated, on the default printer) the tree under
// the title. No printer: one severity-2 message and nothing printed.
void PrintRows(QWidget* parent, const QStringList& rows, std::shared_ptr<const BaseDocument> document,
               const std::string& title, const QString& previewCaption, bool preview);
void PrintTree(const QTreeWidget& tree, std::shared_ptr<const BaseDocument> document, const std::string& title,
               const QString& previewCaption, bool preview);

}  // namespace Morrowfell
