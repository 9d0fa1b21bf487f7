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

std::string ConcentratedAction::Kind() const { return ActionsDLL::Instance().LoadString(kind_text); }

BitmapResource ConcentratedAction::KindImage(bool large) const {
  return BitmapResource(kind_bitmap, ActionsDLL::Instance(), large);
}

}  // namespace Morrowfell
