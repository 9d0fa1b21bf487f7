#pragma once

#include <grounds/Slope.h>

#include <string>

namespace Morrowfell {

// A slope with one face.
class LinearSlope : public Slope {
 public:
  explicit LinearSlope(const std::string& name, const std::string& notes = "");
  LinearSlope(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const std::string& notes);
  LinearSlope(const LinearSlope& other);
  LinearSlope& operator=(const LinearSlope& other);
  ~LinearSlope() override;
  void Swap(LinearSlope& other);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  Item* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

}  // namespace Morrowfell
