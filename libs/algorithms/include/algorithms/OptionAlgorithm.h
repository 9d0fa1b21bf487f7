#pragma once

#include <algorithms/Algorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// A calculation option that chooses its method among named options. Option 0 is always
// "User-defined" and uses the item's custom values; option 1 is the first published method.
class OptionAlgorithm : public Algorithm {
 public:
  // The texts of the class's options, in order.
  virtual std::vector<std::string> OptionNames() const = 0;
  // OptionNames()[Option()].
  virtual std::string OptionName() const;
  // Exact match against OptionNames(); an unknown text throws an Error and keeps the option.
  virtual void SetOptionByName(const std::string& name);

  unsigned Option() const;
  // An index beyond the options throws OutOfRangeError and keeps the option.
  void SetOption(unsigned option);
  bool IsValidOption(unsigned option) const;

 protected:
  // The option is checked by the concrete class's constructor (CheckOption), which alone knows the list.
  OptionAlgorithm(const std::string& name, unsigned option, const std::string& notes);

  // Throws OutOfRangeError when the stored option is not one of OptionNames().
  void CheckOption() const;
  // Custom setters store their value and switch to the user-defined option.
  void UseCustomValues();

 private:
  [[noreturn]] void ThrowBadOption(unsigned option) const;

  unsigned option_;
};

}  // namespace Morrowfell
