#include <actions/Variability.h>

#include <actions/ActionsDLL.h>

namespace Morrowfell {

namespace {
// Option k is named by text first_text + k.
constexpr int first_text = 6017;
constexpr int unknown_option_text = 6021;
}  // namespace

Variability::UnknownOptionError::UnknownOptionError(const std::string& name)
    : Error(ActionsDLL::Instance().LoadString(unknown_option_text)) {
  Replace("<Name/>", name);
}

Variability::Variability(OptionType option) : option_(option) {
  if (static_cast<int>(option) < Permanent || static_cast<int>(option) > End)
    throw InvalidArgument("Variability::Variability");
}

std::string Variability::str() const {
  if (option_ == End) return "";
  return ActionsDLL::Instance().LoadString(first_text + static_cast<int>(option_));
}

Variability& Variability::operator++() {
  if (option_ != End) option_ = static_cast<OptionType>(static_cast<int>(option_) + 1);
  return *this;
}

void Variability::SetOptionByName(const std::string& name) {
  for (Variability v(Permanent); v.option_ != End; ++v) {
    if (v.str() == name) {
      option_ = v.option_;
      return;
    }
  }
  throw UnknownOptionError(name);
}

}  // namespace Morrowfell
