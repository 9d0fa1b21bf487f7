/*
 * Shows the action form and turns its answers into forces, moments and combinations in the
 * document. Run executes the form on the data kept in impl_ and, on result 1, CreateActions builds
 * the combinations first, so that each force and moment can be added to them as soon as it is
 * made. An Error from one row is reported and the other rows go on; another standard exception
 * leaves CreateActions and makes Run return 2.
 */
#include <dialogs/ActionWizard.h>

#include <dialogs/WizardSupport.h>

#include <actions/ActionsDLL.h>
#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>

#include <stdexcept>
#include <typeinfo>

namespace Morrowfell {

namespace {

void Report(const std::exception& e) { BroadcastWizardFailure(e.what()); }

// Bit i of the mask stands for row i of the forces or moments, so a mask of 5 (binary 101)
// includes rows 0 and 2. The test i < 32 must come first, because shifting a 32-bit value by 32 or
// more is undefined.
bool Includes(std::int32_t bits, std::size_t i) {
  return i < 32 && (static_cast<std::uint32_t>(bits) & (1u << i)) != 0;
}

// Creates an item from the prototype of that name and gives it back as a T. A prototype of another
// type ends in std::bad_cast, which the per-row handlers for Error do not catch, so it stops the
// whole creation.
template <class T>
std::shared_ptr<T> Make(BaseDocument& document, const BaseApplication::Factory& factory, const std::string& name) {
  const auto item = std::dynamic_pointer_cast<T>(document.Create(FindWizardPrototype(factory, name)));
  if (!item) throw std::bad_cast();
  return item;
}

}  // namespace

ActionWizard::Impl::Impl(ActionWizard* owner) : TMfActionWizard(), wizard(owner) {}

ActionWizard::ActionWizard() : impl_(std::make_shared<Impl>(this)) {}

ActionWizard::~ActionWizard() = default;

int ActionWizard::Run(const std::shared_ptr<BaseDocument>& document, const BaseApplication::Factory& factory) {
  try {
    const int result = impl_->Execute(impl_->data);
    if (result == 1) CreateActions(document, factory);
    return result;
  } catch (const std::exception& e) {
    Report(e);
    return 2;
  }
}

void ActionWizard::CreateActions(const std::shared_ptr<BaseDocument>& document,
                                 const BaseApplication::Factory& factory) {
  using Force = Quantity<1, 1, -2>;
  using Moment = Quantity<1, 2, -2>;
  if (!document) throw std::logic_error("ActionWizard::CreateActions");
  const auto& actions = ActionsDLL::Instance();
  const auto& data = impl_->data;

  const std::string notes = WizardNotes(10039);

  // One slot per combination row, empty when that combination could not be made, so later rows keep
  // their own combination.
  std::vector<std::shared_ptr<CombinationOfActions>> combinations(data.combinations.size());
  for (std::size_t j = 0; j < data.combinations.size(); ++j) {
    try {
      const auto combination = Make<CombinationOfActions>(*document, factory, actions.LoadString(6007));
      combination->SetNotes(notes);
      combinations[j] = combination;
    } catch (const Error& e) {
      Report(e);
    }
  }

  for (std::size_t i = 0; i < data.forces.size(); ++i) {
    const auto& row = data.forces[i];
    try {
      const auto force = Make<ForceAction>(*document, factory, actions.LoadString(6005));
      force->SetNotes(notes);
      // The form takes kN and the quantity is in newtons, so 100 in the grid becomes 100000 here.
      force->SetF(Force(row.x * 1000.0), Force(row.y * 1000.0), Force(row.z * 1000.0));
      force->GetVariability().SetOptionByName(row.variability);
      for (std::size_t j = 0; j < combinations.size(); ++j) {
        // Reached only when the setters above have succeeded: a force whose values were refused
        // joins no combination.
        if (combinations[j] && Includes(data.combinations[j].includedForces, i)) combinations[j]->AddAction(force);
      }
    } catch (const Error& e) {
      Report(e);
    }
  }

  for (std::size_t i = 0; i < data.moments.size(); ++i) {
    const auto& row = data.moments[i];
    try {
      const auto moment = Make<MomentAction>(*document, factory, actions.LoadString(6006));
      moment->SetNotes(notes);
      moment->SetM(Moment(row.x * 1000.0), Moment(row.y * 1000.0), Moment(row.z * 1000.0));
      moment->GetVariability().SetOptionByName(row.variability);
      for (std::size_t j = 0; j < combinations.size(); ++j) {
        if (combinations[j] && Includes(data.combinations[j].includedMoments, i)) combinations[j]->AddAction(moment);
      }
    } catch (const Error& e) {
      Report(e);
    }
  }
}

}  // namespace Morrowfell
