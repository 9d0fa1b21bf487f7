#pragma once

// Helpers of the tests: a model with the project root, writing items into it and reading them back.

#include <memory>
#include <string>
#include <vector>

#include <morrowfell/BaseDocument.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/Item.h>
#include <tavml/Factories.h>
#include <tavml/ObjectModel.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace TavMLTest {

using namespace Morrowfell;
using namespace Morrowfell::XML;

// Registers every reader and writer of the library (once per process).
void RegisterAll();

inline Element StartDocument(ObjectModel& model) {
  Node declaration = model.CreateProcessingInstruction("xml", "version=\"1.0\"");
  model.Document().AppendChild(declaration);
  Element root = model.CreateElement("Corvale");
  root.SetAttribute("version", "1.0");
  model.Document().AppendChild(root);
  return root;
}

// The items written, in order, through the writer factory, as the project writer does.
inline std::string WriteItems(const std::vector<std::shared_ptr<Item>>& items) {
  RegisterAll();
  ObjectModel model;
  StartDocument(model);
  for (const auto& item : items) WriterFactory::Instance().Call(ClassName(*item), item.get(), model);
  std::string text;
  Writer(model).SaveDocument(text);
  return text;
}

// Reads a project text into the document (a new one when none is given).
inline std::shared_ptr<BaseDocument> ReadItems(const std::string& text,
                                               std::shared_ptr<BaseDocument> document = nullptr) {
  RegisterAll();
  if (!document) document = std::make_shared<BaseDocument>();
  ObjectModel model;
  Reader reader(model, document, "");
  reader.LoadDocument(text.data(), static_cast<int>(text.size()));
  reader.Visit("/Corvale", *document);
  return document;
}

// A project text holding the given elements below the root.
inline std::string Project(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Corvale version=\"1.0\">" + body + "</Corvale>\n";
}

}  // namespace TavMLTest
