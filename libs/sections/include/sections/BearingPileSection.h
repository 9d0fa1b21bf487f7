#pragma once

#include <sections/HotRolledSection.h>
#include <string>

namespace Morrowfell {

// H-section bearing piles.
class BearingPileSection : public HotRolledSection {
 public:
  BearingPileSection(const std::string& name, const std::string& notes);
  BearingPileSection(const BearingPileSection& other);
  BearingPileSection& operator=(const BearingPileSection& other);
  ~BearingPileSection() override;

  void Swap(BearingPileSection& other);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  Item* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

}  // namespace Morrowfell
