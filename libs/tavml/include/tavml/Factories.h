#pragma once

#include <filesystem>
#include <unordered_map>
#include <memory>
#include <string>

#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>
#include <platform/Error.h>
#include <tavml/ObjectModel.h>

namespace Morrowfell::XML {

class Reader;
class Writer;

typedef Reader* (*ReaderCreator)(ObjectModel&, std::shared_ptr<BaseDocument>, const std::filesystem::path&);
typedef Writer* (*WriterCreator)(ObjectModel&);

// The readers of the item elements, keyed by the item's qualified class name.
class ReaderFactory {
 public:
  class NotRegisteredError : public Error {
   public:
    // The path names the file being read; empty for a memory block.
    explicit NotRegisteredError(const std::string& key, const std::filesystem::path& path = {});
    // An item element of a kind that no reader takes, as the person is told of it: by the item's
    // name (null when it has none) and its element's.
    static NotRegisteredError ForElement(const std::string& element, const char* name,
                                         const std::filesystem::path& path);

   private:
    struct Told {};
    NotRegisteredError(Told, const std::string& text);
  };

  static ReaderFactory& Instance();

  // The first creator of a key stays; false for a repeated key.
  bool Register(const std::string& key, ReaderCreator creator);
  bool IsRegistered(const std::string& key) const;
  std::unique_ptr<Reader> Call(const std::string& key, ObjectModel& model, std::shared_ptr<BaseDocument> document,
                               const std::filesystem::path& path) const;

 private:
  ReaderFactory() = default;
  std::unordered_map<std::string, ReaderCreator> creators_;
};

// The writers of the items, keyed by the item's qualified class name.
class WriterFactory {
 public:
  class NotRegisteredError : public Error {
   public:
    explicit NotRegisteredError(const std::string& key);
  };

  static WriterFactory& Instance();

  bool Register(const std::string& key, WriterCreator creator);
  bool IsRegistered(const std::string& key) const;
  // Creates the writer, lets the item accept it and returns the result.
  int Call(const std::string& key, const Item* item, ObjectModel& model) const;
  // The creator of the key, null when none: found once for many items of one class.
  WriterCreator Find(const std::string& key) const;
  // As Call with the key's creator found before; a null creator fails as an unknown key does.
  int Call(WriterCreator creator, const std::string& key, const Item* item, ObjectModel& model) const;

 private:
  WriterFactory() = default;
  std::unordered_map<std::string, WriterCreator> creators_;
};

}  // namespace Morrowfell::XML
