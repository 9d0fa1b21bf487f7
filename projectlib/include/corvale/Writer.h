#pragma once

#include <morrowfell/Visitor.h>
#include <tavml/Writer.h>

namespace Morrowfell::Corvale {

class Document;

// Turns a whole project into the object model of its XML file: the prologue, the root element and,
// below it, every item in a fixed order of classes (materials before the footings that name them,
// stages and standards before the calculations that name them). The elements of each item are its
// registered writer's.
class Writer : public XML::Writer, public Visitor<const Document, int> {
 public:
  explicit Writer(XML::ObjectModel& model);

  // Empties the model and fills it with the project; returns 1. Sorts the document's own item list
  // (descending category, then descending type, otherwise as it was), so the open project keeps that
  // order, even when writing fails afterwards.
  int Visit(const Document& document) override;
};

}  // namespace Morrowfell::Corvale
