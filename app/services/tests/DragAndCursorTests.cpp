/*
 * Checks a lookup that hands out numbers for cursor resources, a loader that fills a pixmap from a
 * bitmap resource or throws, and the private drag formats. The drag tests write a QMimeData with
 * SetDragFormats and read it back through DragFormatData and its trimmed form. Between them they
 * pin the mapping from format names to MIME types in both directions.
 */
#include <services/CursorLookup.h>
#include <services/DragFormats.h>

#include <corvale/CorvaleDLL.h>
#include <platform/Error.h>

#include <gtest/gtest.h>

#include <QMimeData>
#include <QPixmap>

namespace {

using namespace Morrowfell;

TEST(CursorLookup, NumbersDistinctCursorsInOrderAndAnswersUnloadableOnesWithTheDragCursor) {
  const auto& module = Corvale::CorvaleDLL::Instance();
  CursorLookup lookup;
  const CursorResource first(22506, module), missing(1, module), third(22507, module);
  EXPECT_EQ(lookup.Find(first), 1);
  EXPECT_TRUE(lookup.HasCursor(1));
  EXPECT_EQ(lookup.Find(first), 1);
  EXPECT_EQ(lookup.Find(missing), CursorLookup::drag_cursor);
  // The third resource gets 3, not 2, because the unloadable one before it used up a number
  // although Find answered it with drag_cursor.
  EXPECT_EQ(lookup.Find(third), 3);
  EXPECT_EQ(lookup.Find(missing), CursorLookup::drag_cursor);
  EXPECT_EQ(lookup.Cursor(-12).shape(), Qt::DragMoveCursor);
  EXPECT_EQ(lookup.Cursor(1).shape(), Qt::BitmapCursor);
}

TEST(ResourceBitmap, LoadsAPictureAndRefusesAMissingOne) {
  QPixmap logo;
  LoadResourceBitmap(logo, BitmapResource(22516, Corvale::CorvaleDLL::Instance()));
  EXPECT_FALSE(logo.isNull());
  QPixmap none;
  EXPECT_THROW(LoadResourceBitmap(none, BitmapResource(1, Corvale::CorvaleDLL::Instance())), Error);
}

TEST(DragFormats, SixPrivateFormatsInOrderUnderMimeTypesAndTheObjectAsText) {
  QMimeData data;
  data.setData("stale/format", "x");
  SetDragFormats(data, 4711, DragDropFormatNames::project_tree_window, "Pad Footing 1", "Pad Footing");
  // The stale entry set above must be gone from this list: SetDragFormats drops what the object
  // held before. The plain text is taken out here and checked through text() below.
  QStringList formats = data.formats();
  formats.removeAll("text/plain");
  EXPECT_EQ(formats,
            (QStringList{"application/x-tav-drag-drop-format", "application/x-tav-instance", "application/x-tav-window",
                         "application/x-tav-object", "application/x-tav-object-type", "application/x-tav-1"}));
  const struct {
    const char* format;
    const char* value;
  } carried[] = {
      {"Ta/v drag/drop format", ""},    {"Ta/v instance", "4711"},           {"Ta/v window", "TMfProjectManager"},
      {"Ta/v Object", "Pad Footing 1"}, {"Ta/v Object Type", "Pad Footing"}, {"1", "Pad Footing 1"},
  };
  for (const auto& c : carried) EXPECT_EQ(DragFormatData(data, c.format), std::string(c.value)) << c.format;
  EXPECT_EQ(data.text(), "Pad Footing 1");
  EXPECT_STREQ(DragDropFormatNames::drawing_board_window, "TMfDrawingBoard");
}

TEST(DragFormats, AForeignDragCarriesNoPrivateDataAndAnUnknownFormatIsRefused) {
  QMimeData foreign;
  foreign.setText("Pad Footing 1");
  // Stored under the bare name rather than under what MimeType returns for it, so the lookup does
  // not find it.
  foreign.setData("Ta/v Object", "unmapped name");
  EXPECT_EQ(DragFormatData(foreign, DragDropFormatNames::object), std::nullopt);
  EXPECT_EQ(DragFormatData(foreign, DragDropFormatNames::marker), std::nullopt);
  try {
    // Differs from the known name only in the case of the o, so names are matched
    // case-sensitively.
    DragDropFormatNames::MimeType("Ta/v object");
    FAIL() << "no error";
  } catch (const InvalidArgument& e) {
    EXPECT_STREQ(e.what(), "Ta/v object");
  }
}

TEST(DragFormats, TrimmedTextsLoseBlanksAndControlCharactersAndTheInstanceMustBeANumber) {
  QMimeData data;
  SetDragFormats(data, DragInstanceNumber(), "\t TMfProjectManager\x01\r\n", " Sand ", "\x1fSand\x7f");
  EXPECT_EQ(TrimmedDragFormatData(data, DragDropFormatNames::window), "TMfProjectManager");
  EXPECT_EQ(DragFormatData(data, DragDropFormatNames::object), " Sand ") << "the untrimmed text stays";
  EXPECT_EQ(TrimmedDragFormatData(data, DragDropFormatNames::object_type), "Sand\x7f") << "127 is no blank";
  EXPECT_TRUE(IsDragOfThisInstance(data));
  SetDragFormats(data, DragInstanceNumber() + 1, "w", " \x02 ", "t");
  // A text of nothing but blanks and control characters trims to an empty string, whereas an
  // absent format gives nullopt, as the last check shows.
  EXPECT_EQ(TrimmedDragFormatData(data, DragDropFormatNames::object), "");
  EXPECT_FALSE(IsDragOfThisInstance(data));
  // The whole text has to parse: the leading 12 is not taken as the number.
  data.setData(DragDropFormatNames::MimeType(DragDropFormatNames::instance), "12a");
  EXPECT_EQ(DragInstanceOf(data), std::nullopt);
  EXPECT_EQ(TrimmedDragFormatData(QMimeData(), DragDropFormatNames::window), std::nullopt);
}

}  // namespace
