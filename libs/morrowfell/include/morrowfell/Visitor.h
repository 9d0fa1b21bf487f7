#pragma once
// The acyclic visitor: a visitor takes part for exactly the classes whose Visitor<T> bases it has.

#include <type_traits>

namespace Morrowfell {

class BaseVisitor {
 public:
  virtual ~BaseVisitor();
};

// BaseVisitor is a virtual base so that one object may hold many Visitor bases and still be
// passed as one BaseVisitor&. T may be const.
template <class T, class R = int>
class Visitor : public virtual BaseVisitor {
 public:
  virtual R Visit(T&) = 0;
};

// visitor.Visit(object), called through a member pointer. g++ 12 at -O3 speculatively
// devirtualises a plain visitor.Visit(object) to the this-adjusting thunk of a visitor class with
// internal linkage (a local or unnamed-namespace class with several Visitor bases), then inlines
// that thunk into a call of memcpy with a garbage length: a crash only optimised builds show.
// A call through a member pointer is not a candidate for that speculation.
// tests/VisitorTests.cpp crashes in a Release build without it.
template <class T, class R>
R CallVisit(Visitor<T, R>& visitor, T& object) {
  R (Visitor<T, R>::*visit)(T&) = &Visitor<T, R>::Visit;
  return (visitor.*visit)(object);
}

template <class R = int>
class BaseVisitable {
 public:
  virtual ~BaseVisitable() = default;

  // The catch-all: a visitor of BaseVisitable itself, else 0.
  virtual R Accept(BaseVisitor& visitor) {
    if (auto* v = dynamic_cast<Visitor<BaseVisitable<R>, R>*>(&visitor)) return CallVisit(*v, *this);
    return R();
  }
  virtual R Accept(BaseVisitor& visitor) const {
    if (auto* v = dynamic_cast<Visitor<const BaseVisitable<R>, R>*>(&visitor)) return CallVisit(*v, *this);
    return R();
  }
};

// Visit(obj) when the visitor knows T, else 0.
template <class T>
int TryVisit(BaseVisitor& visitor, T& object) {
  if (auto* v = dynamic_cast<Visitor<T, int>*>(&visitor)) return CallVisit(*v, object);
  return 0;
}

// Tries the visitor of Own, then of each of Bases in the given order, then the catch-all of
// BaseVisitable<int>; 1 at the first Visit that answers non-zero, 0 when none did. For the const
// Accept pass const types: DispatchAccept<const PadFooting, const SpaceItem>(v, *this).
template <class Own, class... Bases>
int DispatchAccept(BaseVisitor& visitor, Own& self) {
  if (TryVisit<Own>(visitor, self) != 0) return 1;
  if ((... || (TryVisit<Bases>(visitor, static_cast<Bases&>(self)) != 0))) return 1;
  using Visitable = std::conditional_t<std::is_const_v<Own>, const BaseVisitable<int>, BaseVisitable<int>>;
  Visitable& visitable = self;
  return visitable.BaseVisitable<int>::Accept(visitor) != 0 ? 1 : 0;
}

}  // namespace Morrowfell
