// Every command and every item kind has a picture that loads, at each size the ribbon, the menus and the
// panes ask for, drawn rather than left blank.
#include "ProductFixture.h"

#include <shell/RibbonTable.h>

#include <services/CursorLookup.h>
#include <services/ResourcePictures.h>

#include <QAction>
#include <QImage>

namespace shell_test {
namespace {

// Quick-access bar and small buttons, the application button, large buttons and menus, and the small
// pictures at 300 %.
constexpr int sizes[] = {16, 24, 32, 48};

// The share of the picture's pixels that are not transparent.
double Covered(const QPixmap& picture) {
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return 0.0;
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  }
  return double(opaque) / (image.width() * image.height());
}

void ExpectDrawnAtEverySize(const QIcon& icon, const std::string& what) {
  for (int size : sizes) {
    const QPixmap picture = icon.pixmap(QSize(size, size));
    ASSERT_FALSE(picture.isNull()) << what << " at " << size;
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(size, size)) << what << " at " << size;
    EXPECT_GT(Covered(picture), 0.1) << what << " at " << size << " is blank";
  }
}

TEST(CommandPictures, EveryCommandHasAPictureOfItsOwnThemeAtEverySize) {
  for (int i = 0; i < command_count; ++i) {
    const auto id = static_cast<CommandId>(i);
    const char* name = CommandPictureName(id);
    // Drawn in the program's own theme, so it shows on a desktop whose theme lacks it.
    EXPECT_TRUE(FallbackThemeHas(name)) << CommandName(id) << ": " << name;
    ExpectDrawnAtEverySize(ThemePicture(name), CommandName(id));
  }
}

class ItemPictures : public ProductTest {};

TEST_F(ItemPictures, TheWindowsActionsCarryTheirPictures) {
  const auto& ui = StartProduct();
  for (QAction* action : ui.Actions()) {
    EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
  }
  EXPECT_FALSE(ui.windowIcon().isNull());
}

TEST_F(ItemPictures, EveryItemKindHasItsTypeKindAndCategoryPicturesAtEverySize) {
  ASSERT_FALSE(BaseApplication::factory.empty());
  for (const auto& [name, prototype] : BaseApplication::factory) {
    if (!prototype) continue;
    for (bool large : {false, true}) {
      const std::vector<std::pair<const char*, BitmapResource>> pictures = {
          {"type", prototype->TypeImage(large)},
          {"kind", prototype->KindImage(large)},
          {"category", prototype->CategoryImage(large)}};
      for (const auto& [what, resource] : pictures) {
        const std::string label = name + " " + what + (large ? " (large)" : "");
        QIcon icon;
        ASSERT_NO_THROW(icon = ResourceIcon(resource)) << label;
        ExpectDrawnAtEverySize(icon, label);
      }
    }
  }
}

TEST_F(ItemPictures, EveryItemKindsDragCursorsAreTheirOwnPictures) {
  CursorLookup lookup;
  for (const auto& [name, prototype] : BaseApplication::factory) {
    if (!prototype) continue;
    for (const CursorResource& cursor : {prototype->DroppingCursor(), prototype->CopyingCursor()}) {
      const int number = lookup.Find(cursor);
      EXPECT_NE(number, CursorLookup::drag_cursor) << name << " cursor " << cursor.Id();
      EXPECT_FALSE(lookup.Cursor(number).pixmap().isNull()) << name << " cursor " << cursor.Id();
    }
  }
}

}  // namespace
}  // namespace shell_test
