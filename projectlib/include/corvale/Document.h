#pragma once

#include <engineering/EngineeringDocument.h>
#include <scenarios/ScenariosDocument.h>

#include <filesystem>
#include <string>

namespace Morrowfell::Corvale {

// The project document: every item of one project, stored as an XML project file (".cvx") or, for
// the clipboard and drag and drop, as the same XML text in memory.
class Document : public EngineeringDocument, public ScenariosDocument {
 public:
  // An empty document without a path.
  Document();
  // A document that records the path. Reading needs a shared pointer to the document, which does
  // not exist during construction: read is true throws InternalError; read afterwards with ReadFile.
  Document(const std::filesystem::path& path, bool read);
  Document(const Document& other);
  ~Document() override;

  void Swap(Document& other);

  // "cvx", without a dot.
  static std::string XMLExtension();

  // The items that are boreholes.
  unsigned NoOfBoreholes() const;

  std::string Description() const override;
  BitmapResource Bitmap() const override;
  IconResource Icon() const override;
  std::string DefaultExt() const override;

  // NoPathError for an empty path or an extension other than exactly ".cvx". Adds the file's items
  // to this document (which must be held by a shared pointer) and announces the read.
  void ReadFile(const std::filesystem::path& path) override;
  // NoPathError for an empty path or an extension other than ".cvx" in any letter case.
  void WriteFile(const std::filesystem::path& path) const override;
  // The XML text of a project; no extension test, no message.
  void ReadMemory(const char* data, int size) override;
  void WriteMemory(std::string& data) const override;
};

}  // namespace Morrowfell::Corvale
