#pragma once

#include <morrowfell/BaseApplication.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Morrowfell::Corvale {

// The product's application object: the names and files handed to the core, the registration steps
// run at start, the manuals, the report and the creation of project documents. The program derives
// its one application object from it and fills the registries of the property grid and the drawing.
class Application : public BaseApplication {
 public:
  // Makes the item of a grade file from the grade's prototype name and the file.
  typedef std::function<std::shared_ptr<Item>(const std::string& name, const std::filesystem::path& file)> GradeReader;

  Application();
  ~Application() override;

  void RegisterInspectors() override = 0;
  // Empties the prototype factory, then adds one prototype of every kind a user can create,
  // category by category, with the grade concretes of the materials folder.
  void RegisterItems() override;
  void RegisterGraphics() override = 0;
  void RegisterExtras() override;
  void RegisterXML() override;
  // The quick-start guide, the user manual and the reference manual of the manuals folder.
  void RegisterManuals() override;

  std::string QuickStartGuide() const override;
  std::string UserManual() const override;
  std::string ReferenceManual() const override;
  std::string ReportTitle() const override;
  std::string StyleSheet() const override;

  // Writes the open project to the core's XML report file and returns its path. A failure is
  // broadcast as a warning and then passed on.
  std::filesystem::path GenerateXMLReport() const override;
  // A new, empty project document.
  std::shared_ptr<BaseDocument> CreateDocument() const override;
  // The project read from the file; only its content decides, whatever its extension.
  std::shared_ptr<BaseDocument> CreateDocumentFrom(const std::filesystem::path& path) const override;
  std::shared_ptr<BaseDocument> CreateDocFromXMLFile(const std::filesystem::path& path) const;
  // Always throws: binary project files are not supported.
  [[noreturn]] std::shared_ptr<BaseDocument> CreateDocFromBinaryFile(const std::filesystem::path& path) const;

  // One prototype per file of the folder whose extension is exactly ".xml", labelled with the grade
  // ("C40-50.xml" -> "C40/50"). A file that cannot be read is reported (critical) and skipped; an
  // error listing the folder itself is passed on.
  void AddGradeMaterials(const std::string& name, const std::filesystem::path& folder, const GradeReader& reader);

 protected:
  // Every prototype of the registry passes here, in registration order.
  virtual bool AddPrototype(std::shared_ptr<Item> prototype, const std::string& label);
};

}  // namespace Morrowfell::Corvale
