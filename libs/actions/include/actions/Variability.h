#pragma once

#include <platform/Error.h>

#include <string>

namespace Morrowfell {

// How an action varies in time: the row index of the partial factors of the design standards.
// Not an item; every direct action holds one.
class Variability {
 public:
  // End is the sentinel of the option loops (start at Permanent, step with ++ while != End).
  // A fixed underlying type: values from outside are range-checked, and -1 must be representable.
  enum OptionType : int { Permanent = 0, Variable = 1, Accidental = 2, Seismic = 3, End = 4 };

  // A name that is none of the variability options.
  class UnknownOptionError : public Error {
   public:
    explicit UnknownOptionError(const std::string& name);
  };

  // An option above End (or below Permanent) throws InvalidArgument.
  explicit Variability(OptionType option = Variable);

  OptionType Option() const { return option_; }

  // "Permanent", "Variable", "Accidental", "Seismic"; "" for End.
  std::string str() const;

  // The next option; End stays End.
  Variability& operator++();

  // Exact match against the option names; otherwise UnknownOptionError and the option is kept.
  void SetOptionByName(const std::string& name);

  bool operator==(const Variability& other) const { return option_ == other.option_; }
  bool operator!=(const Variability& other) const { return option_ != other.option_; }

 private:
  OptionType option_;
};

}  // namespace Morrowfell
