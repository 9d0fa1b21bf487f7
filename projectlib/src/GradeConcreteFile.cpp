#include "GradeConcreteFile.h"

#include <materials/GradeConcrete.h>
#include <tavml/MaterialLibraryReader.h>
#include <tavml/ObjectModel.h>

namespace Morrowfell::Corvale {

std::shared_ptr<Item> ReadGradeConcrete(const std::string& name, const std::filesystem::path& file) {
  XML::ObjectModel model;
  XML::MaterialLibraryReader reader(model, std::shared_ptr<BaseDocument>(), file);
  reader.LoadDocument(file);
  auto concrete = std::make_shared<GradeConcrete>(name, file);
  concrete->Accept(reader);
  return concrete;
}

}  // namespace Morrowfell::Corvale
