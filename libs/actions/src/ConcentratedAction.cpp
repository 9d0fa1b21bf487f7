#include <actions/ConcentratedAction.h>

#include <actions/ActionsDLL.h>

namespace Morrowfell {

namespace {
constexpr int kind_text = 6009;
constexpr int kind_bitmap = 6004;
}  // namespace

ConcentratedAction::ConcentratedAction(const std::string& name, const std::string& notes) : DirectAction(name, notes) {}

ConcentratedAction::ConcentratedAction(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                                       const Variability& v, const std::string& notes)
    : DirectAction(name, p1, p2, p3, v, notes) {}

ConcentratedAction::ConcentratedAction(const ConcentratedAction& other) = default;

ConcentratedAction::~ConcentratedAction() = default;

void ConcentratedAction::Swap(ConcentratedAction& other) { DirectAction::Swap(other); }

std::string ConcentratedAction::Kind() const { return ActionsDLL::Instance().LoadString(kind_text); }

BitmapResource ConcentratedAction::KindImage(bool large) const {
  return BitmapResource(kind_bitmap, ActionsDLL::Instance(), large);
}

int ConcentratedAction::Accept(BaseVisitor& visitor) {
  return DispatchAccept<ConcentratedAction, DirectAction, Action, SpaceItem>(visitor, *this);
}

int ConcentratedAction::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const ConcentratedAction, const DirectAction, const Action, const SpaceItem>(visitor, *this);
}

}  // namespace Morrowfell
