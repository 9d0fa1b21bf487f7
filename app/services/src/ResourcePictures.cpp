/*
 * Turns bitmap resources into icons and pixmaps, whether their bytes hold an SVG drawing or a PNG.
 * A look at the bytes picks the way: a drawing is rendered at the size wanted, for icons by an
 * engine that caches each size and mode, while a PNG is decoded and, for a pixmap, scaled if need
 * be. The resource functions throw when a picture is missing or cannot be drawn, but PicturePixmap
 * returns a null pixmap. Theme icons take a separate path, with the program's own theme to fall
 * back on.
 */
#include <services/ResourcePictures.h>

#include <platform/Error.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <string>

namespace Morrowfell {

namespace {

// Searches the first 512 bytes only: an XML declaration may come before the tag, but with a longer
// preamble the bytes would be taken for a PNG.
bool IsSvg(std::span<const std::uint8_t> bytes) {
  const auto head =
      std::string_view(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 512));
  return head.find("<svg") != std::string_view::npos;
}

std::span<const std::uint8_t> Bytes(const BitmapResource& resource) {
  const auto bytes = resource.Load();
  if (!bytes) throw Error("Bitmap resource " + std::to_string(resource.Id()) + " not found");
  return *bytes;
}

QImage Render(QSvgRenderer& renderer, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so without this the parts the drawing leaves open would
  // show garbage.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), pixels));
  return image;
}

// Renders the drawing afresh for each size and mode a view asks for; a disabled picture is greyed the way
// the style greys any other.
class SvgIconEngine : public QIconEngine {
 public:
  SvgIconEngine(QByteArray svg, QSize own) : svg_(std::move(svg)), own_(own) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The drawing is rendered in device pixels: a 16 x 16 rectangle at ratio 2 needs a 32 x 32
    // pixmap, which the ratio set on it then marks as 16 x 16 again.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    // The address of the bytes identifies the drawing, so they must stay in place; clones share
    // them and thus the cached pictures. The icon state is left out because it does not change the
    // picture.
    const QString key = QStringLiteral("corvale-svg-%1-%2x%3-%4")
                            .arg(reinterpret_cast<quintptr>(svg_.constData()))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(mode));
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;
    QSvgRenderer renderer(svg_);
    picture = QPixmap::fromImage(Render(renderer, size));
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
      QStyleOption option;
      // Only a QApplication has a widget style. Under a plain QGuiApplication a disabled or
      // selected picture stays as rendered.
      if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        option.palette = QApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        if (!generated.isNull()) picture = generated;
      }
    }
    // Cached after the style's change, so a later find returns the finished picture for that mode.
    QPixmapCache::insert(key, picture);
    return picture;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {own_}; }
  QIconEngine* clone() const override { return new SvgIconEngine(svg_, own_); }
  QString key() const override { return QStringLiteral("corvale-svg"); }

 private:
  QByteArray svg_;
  QSize own_;
};

}  // namespace

QIcon ResourceIcon(const BitmapResource& resource) {
  const auto bytes = Bytes(resource);
  if (!IsSvg(bytes)) return QIcon(ResourcePixmap(resource));
  // The bytes are compiled into the library, which stays loaded for the program's life.
  const auto svg = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  // Parsed here only to report a bad drawing at once; while painting, the engine does no such
  // check.
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) throw Error("Bitmap resource " + std::to_string(resource.Id()) + " cannot be drawn");
  // The icon takes ownership of the engine.
  return QIcon(new SvgIconEngine(svg, QSize(resource.Width(), resource.Height())));
}

// An empty size means the picture's own. For a PNG the size is a box to fit into, so 40 x 20 in 30
// x 30 becomes 30 x 15, whereas a drawing fills the size exactly.
QPixmap PicturePixmap(std::span<const std::uint8_t> bytes, QSize size) {
  QPixmap picture;
  if (!IsSvg(bytes)) {
    if (!picture.loadFromData(bytes.data(), static_cast<uint>(bytes.size()), "PNG")) return {};
    return size.isEmpty() || picture.size() == size
               ? picture
               : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  const auto svg = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  if (size.isEmpty()) size = renderer.defaultSize();
  const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
  picture = QPixmap::fromImage(Render(renderer, (QSizeF(size) * ratio).toSize()));
  picture.setDevicePixelRatio(ratio);
  return picture;
}

QPixmap ResourcePixmap(const BitmapResource& resource, QSize size) {
  const auto bytes = Bytes(resource);
  // A drawing takes the size the resource declares, where PicturePixmap alone would use the
  // drawing's default size.
  if (size.isEmpty() && IsSvg(bytes)) size = QSize(resource.Width(), resource.Height());
  QPixmap picture = PicturePixmap(bytes, size);
  if (picture.isNull()) throw Error("Bitmap resource " + std::to_string(resource.Id()) + " cannot be drawn");
  return picture;
}

namespace {

void UseFallbackTheme() {
  static const bool done = [] {
    QIcon::setFallbackThemeName(QString::fromLatin1(fallback_icon_theme));
    // Without a desktop theme (a bare window manager, the offscreen platform) the program's own is the theme.
    if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QString::fromLatin1(fallback_icon_theme));
    return true;
  }();
  (void)done;
}

}  // namespace

QIcon ThemePicture(const char* name) {
  // Must come before the look-up, which searches the themes named at that moment.
  UseFallbackTheme();
  return QIcon::fromTheme(QString::fromLatin1(name));
}

// Looks for the file in the embedded resources, so the answer does not depend on the desktop's
// theme.
bool FallbackThemeHas(const char* name) {
  const QString theme = QStringLiteral(":/icons/") + QString::fromLatin1(fallback_icon_theme);
  const QString file = QString::fromLatin1(name) + QStringLiteral(".svg");
  return QFile::exists(theme + QStringLiteral("/scalable/actions/") + file) ||
         QFile::exists(theme + QStringLiteral("/scalable/apps/") + file);
}

}  // namespace Morrowfell
