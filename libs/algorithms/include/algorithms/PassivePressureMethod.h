#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Retaining-wall design option: how passive resistance is mobilised (described, no value).
class PassivePressureMethod : public Algorithm {
 public:
  PassivePressureMethod(const std::string& name, const std::string& notes);
  PassivePressureMethod(const PassivePressureMethod& other);
  PassivePressureMethod& operator=(const PassivePressureMethod& other);
  ~PassivePressureMethod() override;
  void Swap(PassivePressureMethod& other);

  PassivePressureMethod* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
