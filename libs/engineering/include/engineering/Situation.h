#pragma once

#include <platform/Error.h>

#include <string>

namespace Morrowfell {

// The design situation of a construction stage and of the factor getters of design standards.
class Situation {
 public:
  // A fixed underlying type: values from outside are range-checked, and -1 must be representable.
  enum Persistence : int { persistent = 0, transient = 1, accidental = 2, seismic = 3, end = 4 };

  // A name that is none of the design situations.
  class UnknownSituationError : public Error {
   public:
    explicit UnknownSituationError(const std::string& name);
  };

  // A value outside 0 to 4: InvalidArgument.
  explicit Situation(Persistence persistence = persistent);
  Situation(const Situation&) = default;
  Situation& operator=(const Situation&) = default;

  Persistence GetPersistence() const;
  // "Persistent", "Transient", "Accidental", "Seismic"; "" for the end value.
  std::string str() const;
  // The next persistence; stops at end.
  Situation& operator++();

  bool operator==(const Situation& other) const;
  bool operator!=(const Situation& other) const;

  // The persistence whose text equals the name exactly; otherwise UnknownSituationError, unchanged.
  void SetPersistenceByName(const std::string& name);

 private:
  Persistence persistence_;
};

}  // namespace Morrowfell
