#pragma once
// An application the tests can make: the program's own registrations are empty, and every
// prototype the registry adds is recorded in order.

#include <corvale/Application.h>

#include <morrowfell/ClassName.h>

#include <memory>
#include <string>
#include <vector>

namespace Morrowfell::Corvale::Testing {

struct Registered {
  std::string class_name;
  std::string name;
  std::string label;
  bool added;
  std::shared_ptr<Item> item;
};

class TestApplication : public Application {
 public:
  void RegisterInspectors() override {}
  void RegisterGraphics() override {}

  std::vector<Registered> registered;

  // The first prototype recorded of that class, cast to it.
  template <class T>
  std::shared_ptr<T> Find() const {
    for (const auto& entry : registered) {
      if (auto found = std::dynamic_pointer_cast<T>(entry.item); found && entry.class_name == ClassName(typeid(T)))
        return found;
    }
    return {};
  }

 protected:
  bool AddPrototype(std::shared_ptr<Item> prototype, const std::string& label) override {
    Registered entry{ClassName(*prototype), prototype->Name(), label, false, prototype};
    entry.added = Application::AddPrototype(prototype, label);
    registered.push_back(entry);
    return entry.added;
  }
};

}  // namespace Morrowfell::Corvale::Testing
