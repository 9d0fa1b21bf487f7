#include <algorithms/OptionAlgorithm.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

namespace {
constexpr int range_text = 4050;
constexpr int method_caption = 4004;
constexpr int unknown_method_text = 4052;
}  // namespace

OptionAlgorithm::OptionAlgorithm(const std::string& name, unsigned option, const std::string& notes)
    : Algorithm(name, notes), option_(option) {}

std::string OptionAlgorithm::OptionName() const {
  const std::vector<std::string> names = OptionNames();
  return option_ < names.size() ? names[option_] : std::string();
}

void OptionAlgorithm::SetOptionByName(const std::string& name) {
  const std::vector<std::string> names = OptionNames();
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (names[k] == name) {
      option_ = static_cast<unsigned>(k);
      return;
    }
  }
  Error error(AlgorithmsDLL::Instance().LoadString(unknown_method_text));
  error.Replace("<Value/>", name);
  error.Replace("<Name/>", Name());
  throw error;
}

unsigned OptionAlgorithm::Option() const { return option_; }

bool OptionAlgorithm::IsValidOption(unsigned option) const { return option < OptionNames().size(); }

void OptionAlgorithm::SetOption(unsigned option) {
  if (!IsValidOption(option)) ThrowBadOption(option);
  option_ = option;
}

void OptionAlgorithm::CheckOption() const {
  if (!IsValidOption(option_)) ThrowBadOption(option_);
}

void OptionAlgorithm::UseCustomValues() { option_ = 0; }

void OptionAlgorithm::ThrowBadOption(unsigned option) const {
  const unsigned last = static_cast<unsigned>(OptionNames().size()) - 1;
  const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
  ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(method_caption), option, 0u, last);
}

}  // namespace Morrowfell
