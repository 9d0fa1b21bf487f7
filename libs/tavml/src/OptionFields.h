#pragma once

// The option field shared by every algorithm with options.

#include <algorithms/OptionAlgorithm.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

inline void WriteOption(Writer& writer, const OptionAlgorithm& item) {
  writer.AddOption("OptionAlgorithm.option", item.Option(), item.OptionName());
}

inline void ReadOption(Reader& reader, OptionAlgorithm& item) {
  unsigned option = 0;
  if (reader.TrySelectUnsigned("OptionAlgorithm.option", option)) item.SetOption(option);
}

}  // namespace Morrowfell::XML
