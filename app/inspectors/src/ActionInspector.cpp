/*
 * Builds the property rows for forces, moments and combinations of actions. Each Visit adds the
 * shared rows first and returns their result, then adds rows whose closures hold a raw pointer to
 * the shown object, so that object has to outlive its rows. The values of a force or moment are
 * edited directly. A combination instead gets one category of check boxes for each variability;
 * ticking a box adds the action to the combination, and the read-only rows below ask the
 * combination for its totals.
 */
#include <inspectors/ActionInspector.h>

#include <inspectors/ItemReferences.h>

#include <actions/ActionsDLL.h>
#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <actions/Variability.h>

namespace Morrowfell {

namespace {

std::string ActionsText(int id) { return ActionsDLL::Instance().LoadString(id); }

using Force = Action::Force;
using Moment = Action::Moment;

std::string VariabilityText(const DirectAction* action) { return Variability(action->GetVariability()).str(); }

// Membership goes by identity, not by name: the shared pointers are compared, so two actions with
// equal names stay distinct. The list is scanned each time a check box is read.
bool IsActionIncluded(const CombinationOfActions* combination, const std::shared_ptr<DirectAction>& action) {
  for (const auto& member : combination->Actions()) {
    if (member == action) return true;
  }
  return false;
}

void SetActionIncluded(CombinationOfActions* combination, const std::shared_ptr<DirectAction>& action,
                       const bool& included) {
  if (included) {
    combination->AddAction(action);
  } else {
    combination->RemoveAction(action);
  }
}

// Adds the membership row of each direct action of one variability. The row holds the action weakly:
// an action deleted while the combination is shown can no longer be ticked.
class AddCombinationMemberRow {
 public:
  AddCombinationMemberRow(Inspector& inspector, GridRow* category, CombinationOfActions* combination,
                          const Variability& variability)
      : inspector_(inspector), category_(category), combination_(combination), variability_(variability) {}

  void operator()(const std::shared_ptr<Item>& item) const {
    auto action = std::dynamic_pointer_cast<DirectAction>(item);
    // An item that is no direct action gives a null cast and gets no row. The variability is
    // compared while the rows are built, so an action whose variability changes later stays in its
    // old category until the rows are built again.
    if (!action || action->GetVariability() != variability_) return;
    // The closures below outlive this functor, which Visit makes anew in each pass of its loop.
    // They therefore capture local copies and not its members.
    CombinationOfActions* combination = combination_;
    std::weak_ptr<DirectAction> member = action;
    const std::string name = action->Name();
    const std::string caption = category_->Caption();
    inspector_.AddCheckRow(
        category_, name,
        [combination, member] {
          // A deleted action reads as not ticked, whereas the setter below throws for it.
          auto held = member.lock();
          return held && IsActionIncluded(combination, held);
        },
        [combination, member, name, caption](bool included) {
          // The name and the caption were copied when the row was made, so the error can still
          // name an action that is gone.
          auto held = member.lock();
          if (!held) throw NoSuchItemError(name, caption);
          SetActionIncluded(combination, held, included);
        });
  }

 private:
  Inspector& inspector_;
  GridRow* category_;
  CombinationOfActions* combination_;
  Variability variability_;
};

}  // namespace

ActionInspector::ActionInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : SpaceItemInspector(grid, document) {
  actions_ = AddCategoryRow(LocationCategory(), ActionsText(6000), 41);
}

ActionInspector::~ActionInspector() = default;

std::vector<std::string> ActionInspector::VariabilityNames() {
  std::vector<std::string> names;
  // End only marks the stop and is not offered as a name.
  for (Variability option(Variability::Permanent); option.Option() != Variability::End; ++option) {
    names.push_back(option.str());
  }
  return names;
}

int ActionInspector::AddActionRows(DirectAction& action) {
  const int result = AddLocationRows(action);
  DirectAction* a = &action;
  // The current value and the list both come from str(), so the shown text matches one of the
  // choices.
  AddChoiceRow(
      GeneralCategory(), ActionsText(6016), VariabilityNames(), [a] { return VariabilityText(a); },
      [this, a](const std::string& name) { SetVariabilityByName(a, name); });
  return result;
}

void ActionInspector::SetVariabilityByName(DirectAction* action, const std::string& name) {
  action->GetVariability().SetOptionByName(name);
}

int ActionInspector::Visit(ForceAction& action) {
  const int result = AddActionRows(action);
  ForceAction* a = &action;
  AddQuantityRow(
      actions_, ActionsText(6063), [a] { return a->F_x(); }, [a](const Force& f) { a->SetF_x(f); });
  AddQuantityRow(
      actions_, ActionsText(6064), [a] { return a->F_y(); }, [a](const Force& f) { a->SetF_y(f); });
  AddQuantityRow(
      actions_, ActionsText(6065), [a] { return a->F_z(); }, [a](const Force& f) { a->SetF_z(f); });
  AddReadOnlyQuantityRow(actions_, ActionsText(6042), [a] { return a->F(); });
  return result;
}

int ActionInspector::Visit(MomentAction& action) {
  const int result = AddActionRows(action);
  MomentAction* a = &action;
  AddQuantityRow(
      actions_, ActionsText(6066), [a] { return a->M_x(); }, [a](const Moment& m) { a->SetM_x(m); });
  AddQuantityRow(
      actions_, ActionsText(6067), [a] { return a->M_y(); }, [a](const Moment& m) { a->SetM_y(m); });
  AddQuantityRow(
      actions_, ActionsText(6068), [a] { return a->M_z(); }, [a](const Moment& m) { a->SetM_z(m); });
  AddReadOnlyQuantityRow(actions_, ActionsText(6042), [a] { return a->M(); });
  return result;
}

int ActionInspector::Visit(CombinationOfActions& combination) {
  // A combination takes the location rows directly and skips AddActionRows, so it has no
  // variability row.
  const int result = AddLocationRows(combination);
  CombinationOfActions* c = &combination;
  GridRow* after = GeneralCategory();
  // The caption ids run in step with the options: the first variability takes 6017, the next 6018
  // and so on. The texts must therefore stay consecutive and in the order of the options.
  int caption = 6017;
  for (Variability option(Variability::Permanent); option.Option() != Variability::End; ++option) {
    CategoryRow* category = AddCategoryRow(after, ActionsText(caption++), 41);
    const AddCombinationMemberRow add(*this, category, c, option);
    // The whole document is walked once for each variability; the functor picks out the items that
    // belong.
    for (const std::shared_ptr<Item>& item : Document().Items()) add(item);
    // The next category is anchored on this one, which chains them in option order.
    after = category;
  }
  AddReadOnlyQuantityRow(actions_, ActionsText(6063), [c] { return c->F_x(); });
  AddReadOnlyQuantityRow(actions_, ActionsText(6064), [c] { return c->F_y(); });
  AddReadOnlyQuantityRow(actions_, ActionsText(6065), [c] { return c->F_z(); });
  AddReadOnlyQuantityRow(actions_, ActionsText(6042), [c] { return c->F(); });
  AddReadOnlyQuantityRow(actions_, ActionsText(6066), [c] { return c->M_x(); });
  AddReadOnlyQuantityRow(actions_, ActionsText(6067), [c] { return c->M_y(); });
  AddReadOnlyQuantityRow(actions_, ActionsText(6068), [c] { return c->M_z(); });
  AddReadOnlyQuantityRow(actions_, ActionsText(6042), [c] { return c->M(); });
  return result;
}

}  // namespace Morrowfell
