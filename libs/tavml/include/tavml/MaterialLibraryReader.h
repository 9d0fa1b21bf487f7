#pragma once

#include <materials/GradeConcrete.h>
#include <tavml/Reader.h>

namespace Morrowfell::XML {

// Reads a grade concrete from a grade file ("/MaterialLibrary/GradeConcrete").
class MaterialLibraryReader : public Reader, public Visitor<GradeConcrete, int> {
 public:
  MaterialLibraryReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  using Reader::Visit;
  int Visit(GradeConcrete& concrete) override;
};

// The grade fields of a concrete element (the current branch of the reader).
void ReadGradeConcrete(const Reader& reader, GradeConcrete& concrete);

}  // namespace Morrowfell::XML
