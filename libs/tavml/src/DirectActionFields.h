/*
 * Saves an action's variability as an option number with its text and restores it from the number,
 * through whichever reader or writer the caller passes in.
 */
#pragma once

// The variability field shared by actions and surcharges.

#include <actions/DirectAction.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

inline void WriteVariability(Writer& writer, const DirectAction& action) {
  const Variability& v = action.GetVariability();
  writer.AddOption("DirectAction.variability", v.Option(), v.str());
}

inline void ReadVariability(Reader& reader, DirectAction& action) {
  int option = 0;
  // Variability::End is passed as the limit, and the cast is reached only after a successful
  // select.
  if (reader.TrySelectOption("DirectAction.variability", Variability::End, option))
    action.SetVariability(Variability(static_cast<Variability::OptionType>(option)));
}

}  // namespace Morrowfell::XML
