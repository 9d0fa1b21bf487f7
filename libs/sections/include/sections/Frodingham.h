#pragma once

#include <sections/HotRolledSection.h>
#include <string>

namespace Morrowfell {

// Sheet piles of the Frodingham profile.
class Frodingham : public HotRolledSection {
 public:
  Frodingham(const std::string& name, const std::string& notes);
  Frodingham(const Frodingham& other);
  Frodingham& operator=(const Frodingham& other);
  ~Frodingham() override;

  void Swap(Frodingham& other);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  Item* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

}  // namespace Morrowfell
