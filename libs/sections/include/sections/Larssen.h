#pragma once

#include <sections/HotRolledSection.h>
#include <string>

namespace Morrowfell {

// Sheet piles of the Larssen profile.
class Larssen : public HotRolledSection {
 public:
  Larssen(const std::string& name, const std::string& notes);
  Larssen(const Larssen& other);
  Larssen& operator=(const Larssen& other);
  ~Larssen() override;

  void Swap(Larssen& other);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  Item* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

}  // namespace Morrowfell
