// The drawing board's printing and picture export. Every command makes one SVG picture of the drawing
// as the board shows it and prints, saves or copies that; the board itself is left as it was.

#include <drawing/TMfDrawingBoard.h>

#include <drawing/PaintBox.h>
#include <drawing/QPainterCanvas.h>

#include <dialogs/FileBoxes.h>
#include <services/PrinterPage.h>
#include <services/SavedFiles.h>

#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <cmath>

namespace Morrowfell {

namespace {

// The picture is this much narrower and lower than the page's printable area.
constexpr double picture_inset_mm = 25;
constexpr int picture_dpi = 96;

void Report(const std::string& text, int severity) {
  SignalManager::Instance().Broadcast(std::make_shared<LeafMessage>(text, severity), false);
}

}  // namespace

QSizeF TMfDrawingBoard::PictureSize() {
  PrinterPage page;
  SetUpPrinterPage(nullptr, page, false, false);
  const QRectF printable = page.layout.paintRect(QPageLayout::Millimeter);
  return {printable.width() - picture_inset_mm, printable.height() - picture_inset_mm};
}

QSize TMfDrawingBoard::PicturePixels() {
  const QSizeF mm = PictureSize();
  return {static_cast<int>(std::lround(mm.width() / 25.4 * picture_dpi)),
          static_cast<int>(std::lround(mm.height() / 25.4 * picture_dpi))};
}

void TMfDrawingBoard::PaintExport(QPainter& painter, const QSizeF& pixels) {
  // An adapter of its own, set as the board's, so that nothing of the board changes.
  CanvasAdapter adapter;
  adapter.CopySettingsFrom(adapter_);
  adapter.SetResolution(painter.device()->logicalDpiX(), painter.device()->logicalDpiY());
  adapter.UpdateMapping();
  // The world point in the middle of the viewport comes to the middle of the picture.
  const QPoint middle = ViewportMiddle();
  const Length h = adapter_.HorizontalLength(middle.x());
  const Length v = adapter_.VerticalLength(middle.y());
  const QPoint shift(static_cast<int>(pixels.width() / 2) - adapter.HorizontalPixel(h),
                     static_cast<int>(pixels.height() / 2) - adapter.VerticalPixel(v));
  const QRectF area(QPointF(0, 0), pixels);
  painter.save();
  painter.fillRect(area, Qt::white);
  painter.setClipRect(area);
  painter.translate(shift);
  {
    QPainterCanvas canvas(painter);
    canvas.SetVisibleRect(PixelRect{-shift.x(), -shift.y(), -shift.x() + static_cast<int>(std::ceil(pixels.width())),
                                    -shift.y() + static_cast<int>(std::ceil(pixels.height()))});
    adapter.SetCanvas(&canvas);
    PaintPicture(adapter);
    adapter.SetCanvas(nullptr);
  }
  painter.restore();
}

QByteArray TMfDrawingBoard::MakeSvg() {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const QSize size = PicturePixels();
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(picture_dpi);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle("Drawing Board");
  QPainter painter(&svg);
  PaintExport(painter, size);
  painter.end();
  return buffer.data();
}

QImage TMfDrawingBoard::MakeImage() {
  QImage image(PicturePixels(), QImage::Format_RGB32);
  const int dots_per_metre = static_cast<int>(std::lround(picture_dpi / 0.0254));
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  QPainter painter(&image);
  PaintExport(painter, image.size());
  return image;
}

std::string TMfDrawingBoard::SavePicture(const std::string& path) {
  const QByteArray svg = MakeSvg();
  // Written whole or not at all, and a read-only file is refused as the project save refuses it.
  return SaveFile(path, std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())));
}

void TMfDrawingBoard::PrintDrawing(QPrinter& printer, bool preview) {
  PrinterPage page;
  SetUpPrinterPage(OpenDocument(), page, preview, false);
  ApplyPrinterPage(page, printer);
  QPainter painter(&printer);
  if (!painter.isActive()) return;
  PaintPrintedPage(painter, page,
                   QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()));
}

void TMfDrawingBoard::PaintPrintedPage(QPainter& painter, const PrinterPage& page, const QRect& area) {
  const QByteArray svg = MakeSvg();
  PaintPageTitles(page, painter, area);
  const double dots_per_mm = painter.device()->logicalDpiX() / 25.4;
  const QSizeF size = PictureSize() * dots_per_mm;
  const QRectF frame(QPointF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
  painter.save();
  // The picture holds what of the drawing reaches its edges whole (the ground line, the origin axes, the
  // white of the view), and the renderer paints all of it: only the frame is the picture.
  painter.setClipRect(frame, Qt::IntersectClip);
  QSvgRenderer(svg).render(&painter, frame);
  painter.restore();
}

void TMfDrawingBoard::PrintPreviewActionExecute(QAction*) {
  if (!OpenDocument()) return;
  PrintOrPreview(this, true, "Drawing Board Print Preview", "the drawing",
                 [this](QPrinter& printer) { PrintDrawing(printer, true); });
}

void TMfDrawingBoard::PrintActionExecute(QAction*) {
  if (!OpenDocument()) return;
  PrintOrPreview(this, false, "Drawing Board Print Preview", "the drawing",
                 [this](QPrinter& printer) { PrintDrawing(printer, false); });
}

void TMfDrawingBoard::PrintActionUpdate(QAction* sender) { sender->setEnabled(static_cast<bool>(OpenDocument())); }

void TMfDrawingBoard::SavePictureAsActionExecute(QAction*) {
  SaveProjectAsBox box("Save picture as...", "Scalable Vector Graphics (*.svg)|*.svg", "svg", std::string());
  if (box.Execute() != 1) return;
  const std::string path = QDir::toNativeSeparators(QString::fromStdString(box.FileName())).toStdString();
  const std::string error = SavePicture(box.FileName());
  if (error.empty()) {
    Report(SavedText(path), Message::information);
  } else {
    Report(NotSavedText(path, error), Message::error);
  }
}

void TMfDrawingBoard::CopyActionExecute(QAction*) {
  try {
    auto data = std::make_unique<QMimeData>();
    data->setData("image/svg+xml", MakeSvg());
    data->setImageData(MakeImage());
    QGuiApplication::clipboard()->setMimeData(data.release());
  } catch (const std::exception&) {
    Report(MorrowfellDLL::Instance().LoadString(1788), Message::error);
  }
}

void TMfDrawingBoard::BuildPrintActions() {
  // Ctrl+P is the window's report print.
  const ActionRow rows[] = {
      {PANE_COMMAND(BoardCommand, PrintPreviewAction), "Print", "Print Pre&view", "",
       &TMfDrawingBoard::PrintPreviewActionExecute, &TMfDrawingBoard::PrintActionUpdate},
      {PANE_COMMAND(BoardCommand, PrintAction), "Print", "&Print...", "", &TMfDrawingBoard::PrintActionExecute,
       &TMfDrawingBoard::PrintActionUpdate},
      {PANE_COMMAND(BoardCommand, SavePictureAsAction), "File", "Save Picture As...", "Save the picture to disk",
       &TMfDrawingBoard::SavePictureAsActionExecute, nullptr},
      {PANE_COMMAND(BoardCommand, CopyAction), "Edit", "&Copy to Clipboard", "", &TMfDrawingBoard::CopyActionExecute,
       nullptr},
  };
  for (const auto& row : rows) AddAction(row);
}

}  // namespace Morrowfell
