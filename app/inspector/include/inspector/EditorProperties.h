#pragma once
// The editor presets of the property grid: one kind per editor row, chosen when the row is made, so
// that every row of one kind looks and behaves the same.

#include <QString>

namespace Morrowfell {

enum class EditorKind {
  Text,        // one line of text
  Blob,        // several lines, edited in a pop-up
  Calc,        // a number shown with at most two decimals, centred; also the quantity rows
  ComboBox,    // a fixed drop-down list, unsorted, nothing can be typed
  RadioGroup,  // one option per name, side by side in one line
  CheckBox,    // ticked by a boolean true only
  Date,        // a calendar day without a time, with a Today button
  HyperLink,   // read-only, green, followed with one click
  Spin         // a whole number, steps of 1 and 10, centred
};

// The calculator's display of a number: no grouping, at most two decimals rounded half away from
// zero on the number's shortest decimal text, trailing zeros and a bare point dropped
// (2.5 -> "2.5", 3.0 -> "3", 1.23456 -> "1.23", 1234.5678 -> "1234.57"); infinity as "∞".
QString FormatCalc(double value);

// The number a calculator cell holds while being edited: the shortest text that reads back exactly.
QString FullNumberText(double value);

}  // namespace Morrowfell
