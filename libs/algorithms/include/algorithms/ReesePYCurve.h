#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Lateral load-deflection (p-y) curves after Reese (described, no value).
class ReesePYCurve : public Algorithm {
 public:
  ReesePYCurve(const std::string& name, const std::string& notes);
  ReesePYCurve(const ReesePYCurve& other);
  ReesePYCurve& operator=(const ReesePYCurve& other);
  ~ReesePYCurve() override;
  void Swap(ReesePYCurve& other);

  ReesePYCurve* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
