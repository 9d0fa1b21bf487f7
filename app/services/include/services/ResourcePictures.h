#pragma once
// The program's pictures, whatever they are drawn in. Item, message and logo pictures are resources of the
// libraries (SVG, or PNG for the few pixel patterns); a vector picture is rendered at the size it is asked for
// and at the screen's pixel ratio, so it stays sharp at any scaling. Command pictures come from the desktop's
// icon theme by their freedesktop names, with the program's own theme as the fallback, so every desktop
// shows one.

#include <platform/Resource.h>

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <cstdint>
#include <span>

namespace Morrowfell {

// The name of the icon theme the program ships (in its Qt resources, under :/icons).
inline constexpr const char* fallback_icon_theme = "corvale";
// The program's icon by its theme name (the same picture the installation puts into the hicolor theme).
inline constexpr const char* program_icon = "corvale";

// The resource's picture as an icon that renders at every size a view asks for; an Error naming the number
// when the module has no such picture.
QIcon ResourceIcon(const BitmapResource& resource);

// The resource's picture at `size` logical pixels (its own size when empty), rendered for the application's
// device pixel ratio; an Error naming the number when the module has no such picture.
QPixmap ResourcePixmap(const BitmapResource& resource, QSize size = {});

// PNG or SVG bytes as a pixmap of `size` logical pixels (the picture's own size when empty) at the
// application's device pixel ratio; a null pixmap when the bytes are no picture.
QPixmap PicturePixmap(std::span<const std::uint8_t> bytes, QSize size = {});

// The command picture of a theme name: the desktop theme's, else the program's own.
QIcon ThemePicture(const char* name);

// Whether the program's own theme draws the name (every command picture must be drawn there).
bool FallbackThemeHas(const char* name);

}  // namespace Morrowfell
