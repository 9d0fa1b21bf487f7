/*
 * Keeps two registries of creator functions, one for readers and one for writers, looked up by a
 * string key. The reader factory hands a new reader to its caller. The writer factory instead
 * creates a writer, has the item accept it as a visitor and then destroys it, so the result has to
 * live in the object model. A key must be registered before it is used in a call.
 */
#include <tavml/Factories.h>

#include <tavml/Errors.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

ReaderFactory::NotRegisteredError::NotRegisteredError(const std::string& key, const std::filesystem::path& path)
    : Error(InFile(path, Error(Text(11000)).Replace("<Id/>", key).what())) {}

// The Told tag marks text that is already complete, so it is passed on unchanged and not treated
// as a key.
ReaderFactory::NotRegisteredError::NotRegisteredError(Told, const std::string& text) : Error(text) {}

ReaderFactory::NotRegisteredError ReaderFactory::NotRegisteredError::ForElement(const std::string& element,
                                                                                const char* name,
                                                                                const std::filesystem::path& path) {
  // A null name becomes empty text, since a string must not be built from a null pointer.
  const std::string text =
      Error(Text(11019)).Replace("<Name/>", name ? name : "").Replace("<Element/>", element).what();
  return NotRegisteredError(Told{}, InFile(path, text));
}

ReaderFactory& ReaderFactory::Instance() {
  // Constructed on the first call, so registering from static initialisers does not depend on
  // their order.
  static ReaderFactory factory;
  return factory;
}

bool ReaderFactory::Register(const std::string& key, ReaderCreator creator) {
  // An existing entry is not replaced: registering a key twice returns false the second time and
  // keeps the first creator. A null creator is refused too.
  return creator && creators_.emplace(key, creator).second;
}

bool ReaderFactory::IsRegistered(const std::string& key) const { return creators_.count(key) != 0; }

std::unique_ptr<Reader> ReaderFactory::Call(const std::string& key, ObjectModel& model,
                                            std::shared_ptr<BaseDocument> document,
                                            const std::filesystem::path& path) const {
  const auto found = creators_.find(key);
  if (found == creators_.end()) throw NotRegisteredError(key, path);
  // The creator returns a raw pointer, and ownership is taken here and passed to the caller.
  return std::unique_ptr<Reader>(found->second(model, std::move(document), path));
}

WriterFactory::NotRegisteredError::NotRegisteredError(const std::string& key)
    : Error(Error(Text(11001)).Replace("<Id/>", key).what()) {}

WriterFactory& WriterFactory::Instance() {
  static WriterFactory factory;
  return factory;
}

bool WriterFactory::Register(const std::string& key, WriterCreator creator) {
  return creator && creators_.emplace(key, creator).second;
}

bool WriterFactory::IsRegistered(const std::string& key) const { return creators_.count(key) != 0; }

int WriterFactory::Call(const std::string& key, const Item* item, ObjectModel& model) const {
  return Call(Find(key), key, item, model);
}

// Returns null for an unknown key; the Call overload that takes a creator turns this into
// NotRegisteredError.
WriterCreator WriterFactory::Find(const std::string& key) const {
  const auto found = creators_.find(key);
  return found == creators_.end() ? nullptr : found->second;
}

int WriterFactory::Call(WriterCreator creator, const std::string& key, const Item* item, ObjectModel& model) const {
  if (!creator) throw NotRegisteredError(key);
  const std::unique_ptr<Writer> writer(creator(model));
  const int result = item ? item->Accept(static_cast<BaseVisitor&>(*writer)) : 0;
  // Zero covers two cases, a null item and a visit that returned 0.
  if (result == 0) throw WriteError(Error(Text(11009)).Replace("<Id/>", key).what());
  return result;
}

}  // namespace Morrowfell::XML
