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

TEST(DragFormats, SixPrivateFormatsInOrderAndTheObjectAsText) {
  QMimeData data;
  data.setData("stale/format", "x");
  SetDragFormats(data, 4711, DragDropFormatNames::project_tree_window, "Pad Footing 1", "Pad Footing");
  QStringList formats = data.formats();
  formats.removeAll("text/plain");
  EXPECT_EQ(formats, (QStringList{"Ta/v drag/drop format", "Ta/v instance", "Ta/v window", "Ta/v Object",
                                  "Ta/v Object Type", "1"}));
  EXPECT_EQ(data.data("Ta/v instance"), "4711");
  EXPECT_EQ(data.data("Ta/v window"), "TMfProjectManager");
  EXPECT_EQ(data.data("Ta/v Object"), "Pad Footing 1");
  EXPECT_EQ(data.data("Ta/v Object Type"), "Pad Footing");
  EXPECT_EQ(data.data("1"), "Pad Footing 1");
  EXPECT_EQ(data.text(), "Pad Footing 1");
  EXPECT_STREQ(DragDropFormatNames::drawing_board_window, "TMfDrawingBoard");
}

}  // namespace
