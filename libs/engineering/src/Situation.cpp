#include <engineering/Situation.h>

#include <engineering/EngineeringDLL.h>

namespace Morrowfell {

namespace {
enum Text { first_situation = 2605, unknown_situation = 2609 };
}

Situation::UnknownSituationError::UnknownSituationError(const std::string& name)
    : Error(EngineeringDLL::Instance().LoadString(unknown_situation)) {
  Replace("<Name/>", name);
}

// A persistence read from a file may be any number; only 0 to 4 make a situation.
Situation::Situation(Persistence persistence) : persistence_(persistence) {
  if (static_cast<int>(persistence) < persistent || static_cast<int>(persistence) > end) {
    throw InvalidArgument("Situation::Situation");
  }
}

Situation::Persistence Situation::GetPersistence() const { return persistence_; }

std::string Situation::str() const {
  if (persistence_ < persistent || persistence_ >= end) {
    return std::string();
  }
  return EngineeringDLL::Instance().LoadString(first_situation + static_cast<int>(persistence_));
}

Situation& Situation::operator++() {
  if (persistence_ < end) {
    persistence_ = static_cast<Persistence>(static_cast<int>(persistence_) + 1);
  }
  return *this;
}

bool Situation::operator==(const Situation& other) const { return persistence_ == other.persistence_; }
bool Situation::operator!=(const Situation& other) const { return persistence_ != other.persistence_; }

void Situation::SetPersistenceByName(const std::string& name) {
  for (Situation candidate; candidate.persistence_ != end; ++candidate) {
    if (candidate.str() == name) {
      persistence_ = candidate.persistence_;
      return;
    }
  }
  throw UnknownSituationError(name);
}

}  // namespace Morrowfell
