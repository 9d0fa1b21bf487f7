#pragma once
// The one rule for what an item's name may be, wherever the name comes from: typed into the name
// editor, the property grid or the workbook, read from a project file, pasted or dropped.

#include <string>
#include <string_view>

namespace Morrowfell {

class Item;

// Why the text cannot be an item's name, for the person to read; "" when it can. A name holds more
// than white space, is valid UTF-8 and holds no control character (C0, DEL, C1) and neither U+FFFE
// nor U+FFFF: so a project file holds it and gives it back unchanged, and it shows as what it is.
// Nothing is trimmed: " Sand " is a name of its own.
std::string NameFault(std::string_view name);

// NameFault's reason naming the item by its type as the person knows it: "The name of the Pad
// Footing item is refused: <reason>"; "" when the name can be the item's.
std::string ItemNameFault(const Item& item, std::string_view name);

// The name as a message shows it: a control character or U+FFFE/U+FFFF spelled "[U+0001]", a byte
// that is not part of UTF-8 text "[0xFF]"; everything else as it is.
std::string ShownName(std::string_view name);

}  // namespace Morrowfell
