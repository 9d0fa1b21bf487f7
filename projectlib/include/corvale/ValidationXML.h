#pragma once

#include <corvale/Validation.h>

#include <morrowfell/Visitor.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

#include <filesystem>
#include <memory>

namespace Morrowfell::Corvale {

// Writes a user's validation into the "Calculations" container: its name and notes, and the names of
// its construction stage and design standard (each only when it has one).
class ValidationWriter : public XML::Writer, public Visitor<const Validation, int> {
 public:
  explicit ValidationWriter(XML::ObjectModel& model);
  static XML::Writer* Create(XML::ObjectModel& model);

  int Visit(const Validation& validation) override;
};

// Reads what ValidationWriter writes. The stage and the standard are found by name among the items
// already read; a name that no longer matches one of them leaves that link empty, which the
// validation reports when it runs.
class ValidationReader : public XML::Reader, public Visitor<Validation, int> {
 public:
  ValidationReader(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static XML::Reader* Create(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document,
                             const std::filesystem::path& path);

  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using XML::Reader::Visit;
  int Visit(Validation& validation) override;

 private:
  template <class T>
  std::shared_ptr<T> Linked(const std::string& elementName) const;
};

}  // namespace Morrowfell::Corvale
