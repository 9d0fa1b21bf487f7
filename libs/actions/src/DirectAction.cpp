#include <actions/DirectAction.h>

namespace Morrowfell {

DirectAction::DirectAction(const std::string& name, const std::string& notes)
    : Action(name, notes), variability_(Variability::Variable) {}

DirectAction::DirectAction(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                           const Variability& v, const std::string& notes)
    : Action(name, p1, p2, p3, notes), variability_(v) {}

Action::Force DirectAction::VerticalForce(const Variability& v) const {
  return v == variability_ ? F_z().InBaseUnits() : Force();
}

}  // namespace Morrowfell
