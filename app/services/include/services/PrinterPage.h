#pragma once
// The page every printout of the program shares: A4 in millimetres, fixed margins, a header from the
// project's information and a footer with the product logo and the program's copyright lines.

#include <morrowfell/BaseDocument.h>

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Morrowfell {

struct PrinterPage {
  enum Part { left = 0, centre = 1, right = 2 };

  QPageLayout layout;
  double header_distance_mm = 0;
  double footer_distance_mm = 0;
  std::array<QStringList, 3> header;
  std::array<QStringList, 3> footer;
  std::array<Qt::Alignment, 3> header_alignment{Qt::AlignVCenter, Qt::AlignVCenter, Qt::AlignVCenter};
  std::array<Qt::Alignment, 3> footer_alignment{Qt::AlignVCenter, Qt::AlignVCenter, Qt::AlignVCenter};
  // Header and footer on every page: always on.
  bool titles_on_every_page = false;
  // The caller's own option (on for the graph paper and the drawing board's preview).
  bool other_option = false;
};

// Prepares the page before a print or a preview. Missing project data prints "-".
void SetUpPrinterPage(std::shared_ptr<const BaseDocument> document, PrinterPage& page, bool otherOption,
                      bool landscape);

// Draws the product logo at the footer rectangle's top-left corner, scaled by numerator/denominator,
// moves the rectangle's left edge past it and draws the footer's left part in the rest; the printing
// code then leaves the footer texts alone (defaultText becomes false).
void DrawPageFooterLogo(const PrinterPage& page, QPainter& painter, QRect& footer, int numerator, int denominator,
                        bool& defaultText);

// Gives the printer the page's paper, orientation and margins.
void ApplyPrinterPage(const PrinterPage& page, QPrinter& printer);
// Draws the header parts and the footer (with its logo) of one page whose printable area is the
// painter's device; the body goes between them.
void PaintPageTitles(const PrinterPage& page, QPainter& painter, const QRect& paper, int numerator = 1,
                     int denominator = 1);

// Shows what paint draws in a modal preview window with the caption, or prints it at once on the
// default printer (all pages, one copy, collated, no dialog). With no printer a message says "There is
// no printer to print <what> on".
void PrintOrPreview(QWidget* parent, bool preview, const QString& previewCaption, const std::string& what,
                    const std::function<void(QPrinter& printer)>& paint);

// Used around showing a print preview; our preview needs no switching, so it does nothing.
class AdvancedPrintPreview {
 public:
  AdvancedPrintPreview() = default;
  ~AdvancedPrintPreview() = default;
  AdvancedPrintPreview(const AdvancedPrintPreview&) = delete;
  AdvancedPrintPreview& operator=(const AdvancedPrintPreview&) = delete;
};

}  // namespace Morrowfell
