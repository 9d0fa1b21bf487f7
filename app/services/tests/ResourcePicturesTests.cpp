/*
 * Checks that pictures taken from resources or the icon theme load at the size asked and have
 * visible pixels. Numbered resources that are missing throw, while an unknown theme name gives a
 * null icon.
 */
#include <services/ResourcePictures.h>

#include <corvale/CorvaleDLL.h>
#include <platform/Error.h>

#include <gtest/gtest.h>

#include <QImage>

namespace Morrowfell {
namespace {

// Whether the picture's middle row holds anything: a picture that loads but draws nothing is a fault too.
bool Drawn(const QPixmap& picture) {
  // ARGB32 gives every pixel an alpha value to test; a picture without transparency counts as
  // drawn. An empty image has width 0 and so yields false.
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int x = 0; x < image.width(); ++x) {
    if (qAlpha(image.pixel(x, image.height() / 2)) > 0) return true;
  }
  return false;
}

TEST(ResourcePictures, AVectorPictureRendersSharpAtEverySizeAsked) {
  const QIcon icon = ResourceIcon(BitmapResource(22516, Corvale::CorvaleDLL::Instance()));
  for (int size : {16, 24, 32, 48, 64}) {
    const QPixmap picture = icon.pixmap(QSize(size, size));
    ASSERT_FALSE(picture.isNull()) << size;
    EXPECT_EQ(picture.size(), QSize(size, size));
    EXPECT_TRUE(Drawn(picture)) << size;
  }
}

TEST(ResourcePictures, APixmapHasTheAskedLogicalSizeAtTheScreensRatio) {
  const QPixmap logo = ResourcePixmap(BitmapResource(22511, Corvale::CorvaleDLL::Instance()), QSize(48, 48));
  // The logical size is compared because the pixel size follows the screen: at a ratio of 2, a 48
  // by 48 picture holds 96 by 96 pixels.
  EXPECT_EQ(logo.deviceIndependentSize().toSize(), QSize(48, 48));
  EXPECT_THROW(ResourcePixmap(BitmapResource(1, Corvale::CorvaleDLL::Instance())), Error);
  EXPECT_THROW(ResourceIcon(BitmapResource(1, Corvale::CorvaleDLL::Instance())), Error);
}

TEST(ResourcePictures, ThemePicturesFallBackOnTheProgramsOwnTheme) {
  EXPECT_TRUE(FallbackThemeHas("document-new"));
  EXPECT_FALSE(FallbackThemeHas("no-such-picture"));
  const QPixmap picture = ThemePicture("document-new").pixmap(QSize(32, 32));
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(Drawn(picture));
  EXPECT_TRUE(ThemePicture("no-such-picture").isNull());
  EXPECT_TRUE(FallbackThemeHas(program_icon));
  EXPECT_FALSE(ThemePicture(program_icon).pixmap(QSize(48, 48)).isNull());
}

}  // namespace
}  // namespace Morrowfell
