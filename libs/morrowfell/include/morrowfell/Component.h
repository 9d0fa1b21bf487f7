#pragma once
// The composite base every item inherits as a leaf; composites override the children operations.

#include <platform/Error.h>

#include <memory>
#include <string>

namespace Morrowfell {

class CompositeInsertionError : public Error {
 public:
  explicit CompositeInsertionError(const std::string& text);
};

template <class T>
class Component {
 public:
  virtual ~Component() = default;

  virtual void InsertComponent(std::shared_ptr<T> /*component*/) {
    throw CompositeInsertionError("Component<T>::InsertComponent");
  }
  virtual bool RemoveComponent(std::shared_ptr<T> /*component*/) { return false; }
  virtual bool IsComposite() const { return Composite() != nullptr; }
  virtual bool FindComponent(std::shared_ptr<T> /*component*/) const { return false; }
  virtual void ClearComponents() {}
  virtual const Component* Composite() const { return nullptr; }
  virtual Component* Composite() { return nullptr; }
};

}  // namespace Morrowfell
