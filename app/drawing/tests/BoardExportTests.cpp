// The board's picture commands: the picture shows the drawing as the board shows it, at the size of the
// common page less 25 mm each way, and making it changes nothing on the board; saving reports where it
// saved or why it could not.

#include "BoardTestSupport.h"

#include <dialogs/FileBoxes.h>
#include <morrowfell/Message.h>
#include <services/PrinterPage.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace Morrowfell::testing {
namespace {

struct ExportTest : BoardFixture {
  void SetUp() override {
    BoardFixture::SetUp();
    connections.emplace_back(SignalManager::Instance().ConnectToMessage(
        [this](MessageSignalPtr message, bool) { messages.push_back(message); }));
  }
  void TearDown() override {
    SetFileChooser(nullptr);
    BoardFixture::TearDown();
  }
  // Save Picture As, the file box answering with the name.
  void SaveAs(const std::string& name) {
    SetFileChooser([name](const FileBoxRequest& request) -> std::optional<std::string> {
      EXPECT_EQ(request.default_extension, "svg");
      EXPECT_EQ(request.title, "Save picture as...");
      return name;
    });
    board->Action(BoardCommand::SavePictureAsAction)->trigger();
  }
  // The non-white pixels along the picture's middle row.
  static int MarkedAcrossTheMiddle(const QImage& image) {
    int marked = 0;
    for (int x = 0; x < image.width(); ++x) marked += (image.pixel(x, image.height() / 2) & 0xFFFFFF) != 0xFFFFFF;
    return marked;
  }

  std::vector<MessageSignalPtr> messages;
  QTemporaryDir folder;
};

TEST_F(ExportTest, ThePictureIsTheBoardsViewScaleAndMirrorAndMakingItChangesNothingOnTheBoard) {
  Project({Box("Footing", 0, 0, 1, 1)});
  board->Action(BoardCommand::ViewPlanAction)->trigger();
  board->Action(BoardCommand::Scale1To50Action)->trigger();
  board->Action(BoardCommand::ShowMirrorImageAction)->trigger();
  board->Action(BoardCommand::ShowOriginAction)->trigger();  // no axis along the footing's edge
  const QPoint middle = Pixel(0.5, 0.5);
  board->CentreOn(middle.x(), middle.y());
  const QRect before = board->Picture()->geometry();

  ASSERT_EQ(board->SavePicture(folder.filePath("p.svg").toStdString()), "");
  board->Action(BoardCommand::CopyAction)->trigger();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  for (bool preview : {true, false}) {
    printer.setOutputFileName(folder.filePath(preview ? "preview.pdf" : "print.pdf"));
    board->PrintDrawing(printer, preview);
    EXPECT_GT(QFile(printer.outputFileName()).size(), 0) << preview;
  }

  EXPECT_EQ(board->Scale(), 50u);
  EXPECT_EQ(board->StatusPanel(1)->text(), "1:50");
  EXPECT_EQ(board->CurrentView(), DrawingView::Plan);
  EXPECT_TRUE(board->Adapter().IsMirrored());
  EXPECT_EQ(board->Picture()->geometry(), before);
  EXPECT_TRUE(messages.empty());

  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(copied);
  EXPECT_TRUE(copied->hasFormat("image/svg+xml"));
  ASSERT_TRUE(copied->hasImage());
  const QImage image = qvariant_cast<QImage>(copied->imageData());
  EXPECT_EQ(image.size(), TMfDrawingBoard::PicturePixels());
  // The footing, 1 m wide at 75 pixels a metre, lies in the middle of the picture as of the viewport.
  EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(128, 128, 128));
  EXPECT_EQ(MarkedAcrossTheMiddle(image), 75);
  EXPECT_EQ(copied->data("image/svg+xml"), board->MakeSvg());
}

TEST_F(ExportTest, TheSavedPictureIsAnSvgOfTheCommonPageLess25MillimetresEachWay) {
  // A4 upright with margins of 20 mm at the sides, 40 mm at the top and 30 mm at the bottom.
  EXPECT_NEAR(TMfDrawingBoard::PictureSize().width(), 210 - 40 - 25, 1e-9);
  EXPECT_NEAR(TMfDrawingBoard::PictureSize().height(), 297 - 70 - 25, 1e-9);
  EXPECT_EQ(TMfDrawingBoard::PicturePixels(), QSize(548, 763));

  Project({Box("Footing", -1, 0, 1, 1)});
  board->CentreOn(Pixel(0, 0.5).x(), Pixel(0, 0.5).y());
  const std::string name = folder.filePath("drawing").toStdString();
  SaveAs(name);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]->Text(), "Saved '" + name + ".svg'") << "the box's extension is added";
  EXPECT_EQ(messages[0]->Severity(), Message::information);

  QFile file(QString::fromStdString(name + ".svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  ASSERT_TRUE(svg.readNextStartElement());
  ASSERT_EQ(svg.name(), QLatin1String("svg"));
  const auto attributes = svg.attributes();
  // Whole pixels of 96 an inch: within half a pixel.
  EXPECT_NEAR(attributes.value("width").chopped(2).toDouble(), 145, 0.14);
  EXPECT_TRUE(attributes.value("width").endsWith(QLatin1String("mm")));
  EXPECT_NEAR(attributes.value("height").chopped(2).toDouble(), 202, 0.14);
  EXPECT_EQ(attributes.value("viewBox"), QLatin1String("0 0 548 763"));
  int grey = 0;
  while (!svg.atEnd()) {
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.attributes().value("fill") == QLatin1String("#808080"))
      ++grey;
  }
  EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  EXPECT_GT(grey, 0) << "the footing is drawn in grey";
}

TEST_F(ExportTest, ThePrintedPictureStaysInsideItsFrameOnThePage) {
  // A wall far wider than the picture, and the origin's axes, which run the whole extents.
  Project({Box("Wall", -40, 0, 40, 1)});
  constexpr double dpi = 72, mm = dpi / 25.4;
  const QColor paper(200, 220, 240);
  QImage page(qRound(210 * mm), qRound(297 * mm), QImage::Format_RGB32);
  page.setDotsPerMeterX(qRound(dpi / 0.0254));
  page.setDotsPerMeterY(qRound(dpi / 0.0254));
  page.fill(paper);
  for (bool preview : {true, false}) {
    PrinterPage setup;
    SetUpPrinterPage(nullptr, setup, preview, false);
    QPainter painter(&page);
    // The printable area of A4 less 20 mm at the sides, 40 mm at the top and 30 mm at the bottom.
    painter.translate(20 * mm, 40 * mm);
    board->PaintPrintedPage(painter, setup, QRect(0, 0, qRound(170 * mm), qRound(227 * mm)));
  }
  // The picture, 145 by 202 mm, in the middle of the area; a pixel of slack on each side.
  const QRect frame =
      QRectF((20 + 12.5) * mm, (40 + 12.5) * mm, 145 * mm, 202 * mm).toAlignedRect().adjusted(-1, -1, 1, 1);
  int outside = 0;
  for (int y = qCeil(40 * mm); y < qFloor(267 * mm); ++y) {
    for (int x = 0; x < page.width(); ++x) outside += !frame.contains(x, y) && page.pixelColor(x, y) != paper;
  }
  EXPECT_EQ(outside, 0) << "pixels painted between the picture and the page's edges";
  const int middle = frame.center().y();
  EXPECT_EQ(page.pixelColor(frame.left() + 4, middle), QColor(128, 128, 128)) << "the wall reaches the frame";
  EXPECT_EQ(page.pixelColor(frame.right() - 4, middle), QColor(128, 128, 128));
  EXPECT_EQ(page.pixelColor(frame.left() + 4, frame.top() + 4), Qt::white) << "the picture's own white";
}

TEST_F(ExportTest, AFolderThatCannotBeWrittenGivesOneMessageNamingThePath) {
  QFile blocker(folder.filePath("not-a-folder"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  for (const QString& path : {folder.filePath("missing/drawing.svg"), folder.filePath("not-a-folder/drawing.svg")}) {
    messages.clear();
    SaveAs(path.toStdString());
    ASSERT_EQ(messages.size(), 1u) << path.toStdString();
    EXPECT_EQ(messages[0]->Severity(), Message::error);
    EXPECT_EQ(messages[0]->Text().rfind("Could not save '" + path.toStdString() + "'. ", 0), 0u) << messages[0]->Text();
    EXPECT_FALSE(QFile::exists(path));
  }

  SetFileChooser([](const FileBoxRequest&) { return std::optional<std::string>(); });
  messages.clear();
  board->Action(BoardCommand::SavePictureAsAction)->trigger();
  EXPECT_TRUE(messages.empty()) << "a cancelled box saves nothing and says nothing";
}

TEST_F(ExportTest, AReadOnlyPictureIsRefusedAsTheProjectSaveRefusesIt) {
  const QString path = folder.filePath("drawing.svg");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last week's drawing");
  }
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  messages.clear();
  SaveAs(path.toStdString());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]->Severity(), Message::error);
  EXPECT_EQ(messages[0]->Text(), "Could not save '" + path.toStdString() + "'. The file is read-only");
  QFile kept(path);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "last week's drawing");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"drawing.svg"});
}

TEST_F(ExportTest, PrintingWaitsForAProject) {
  board->UpdateActions();
  EXPECT_FALSE(board->Action(BoardCommand::PrintAction)->isEnabled());
  EXPECT_FALSE(board->Action(BoardCommand::PrintPreviewAction)->isEnabled());
  EXPECT_TRUE(board->Action(BoardCommand::SavePictureAsAction)->isEnabled());
  EXPECT_TRUE(board->Action(BoardCommand::CopyAction)->isEnabled());
  Project({});
  board->UpdateActions();
  EXPECT_TRUE(board->Action(BoardCommand::PrintAction)->isEnabled());
  EXPECT_TRUE(board->Action(BoardCommand::PrintAction)->shortcut().isEmpty()) << "the window's report print has Ctrl+P";
}

}  // namespace
}  // namespace Morrowfell::testing
