#pragma once
// What the project reader would otherwise pass over in silence. Before reading: every element
// outside the items must be one a project file holds where it stands (the site datum, the
// containers the writers make); anything else refuses the file. After reading: elements inside an
// item that did not make it into the item (an unknown field, an item nested in an item, a field
// given a second time) are gathered, so the person is told once what was left out; so are the
// items a construction stage names but cannot hold, and items whose names earlier items bear.

#include <tavml/ObjectModel.h>
#include <tavml/Reader.h>

#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Morrowfell::Corvale {

class ProjectFileCheck {
 public:
  // The path names the file in messages; empty for a memory block.
  explicit ProjectFileCheck(std::filesystem::path path);

  // Throws XML::ReadError naming the first element that has no place where it stands; returns the
  // number of items to read. A model whose root is not the project's is left to the reader, which
  // refuses it.
  std::size_t CheckStructure(const XML::Element& root) const;

  // Notes what of the element did not make it into the item read from it; fields are the element's
  // children as the reader took them. Called after CheckStage for the same item.
  void CheckItem(const XML::Element& element, const Item& item, const std::vector<XML::Reader::FieldEntry>& fields);

  // Notes each item that the element of a construction stage names but the stage read from it
  // does not hold: the stage refuses its kind, or a later item of its family took its place.
  // The document holds what was read so far.
  void CheckStage(const Item& item, const std::vector<XML::Reader::FieldEntry>& fields, const BaseDocument& document);

  // Notes the item, just read into the document, when an earlier item bears its name: a reference
  // to that name finds the earlier one.
  void CheckName(const XML::Element& element, const Item& item, const BaseDocument& document);

  // One text naming everything left out, "" when nothing was.
  std::string LeftOutText() const;

  // The warnings of the read, one per kind of finding: what was left out of items, the names borne
  // twice, the items the stages could not hold. Empty when there is nothing to tell.
  std::vector<std::string> Warnings() const;

  // A warning naming the file and both versions when the file's version is newer than the
  // program's; "" otherwise, and for a version that is not numbers separated by dots.
  std::string NewerVersionText(const XML::Element& root) const;

  // How the messages name the data: the file's path, or the memory block.
  std::string Where() const;

 private:
  // The field names the item's writer writes for this item, added to those known for its element.
  void Learn(const std::string& elementName, const Item& item);

  // Names are looked up by view: a large file has millions of fields.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;

  std::filesystem::path path_;
  std::unordered_map<std::string, NameSet, NameHash, std::equal_to<>> known_;
  NameSet unwritable_;
  // Of each element name, the field names in order of the last item whose fields were all known:
  // items of one kind mostly have the same fields, which a comparison in order settles.
  std::unordered_map<std::string, std::vector<std::string>, NameHash, std::equal_to<>> last_fields_;
  // Entries of one warning: the first few named, the rest counted.
  struct Listing {
    std::vector<std::string> named;
    std::size_t more = 0;
    // Whether an entry is to be named; one that is not is counted.
    bool Wants();
    void Add(std::string entry);
    std::string Text() const;
  };
  Listing left_out_;
  Listing doubled_names_;
  Listing unheld_;
  // Of the last item checked as a stage: its class, and whether it is one.
  const std::type_info* stage_type_ = nullptr;
  bool is_stage_ = false;
};

}  // namespace Morrowfell::Corvale
