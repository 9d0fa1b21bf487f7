#include <sections/BearingPileSection.h>

#include <sections/SectionsDLL.h>
#include <platform/Platform.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

BearingPileSection::BearingPileSection(const std::string& name, const std::string& notes)
    : HotRolledSection(name, notes) {}

BearingPileSection::BearingPileSection(const BearingPileSection& other) : HotRolledSection(other) {}

void BearingPileSection::Swap(BearingPileSection& other) { HotRolledSection::Swap(other); }

BearingPileSection& BearingPileSection::operator=(const BearingPileSection& other) {
  BearingPileSection copy(other);
  Swap(copy);
  return *this;
}

BearingPileSection::~BearingPileSection() = default;

std::string BearingPileSection::Type() const { return SectionsDLL::Instance().LoadString(bearing_pile_section); }

BitmapResource BearingPileSection::TypeImage(bool large) const {
  return BitmapResource(bearing_pile_bitmap, SectionsDLL::Instance(), large);
}

Item* BearingPileSection::Clone() const { return new BearingPileSection(*this); }

void BearingPileSection::Copy(const Item& other) { *this = dynamic_cast<const BearingPileSection&>(other); }

int BearingPileSection::Accept(BaseVisitor& visitor) {
  return DispatchAccept<BearingPileSection, HotRolledSection, Section>(visitor, *this);
}

int BearingPileSection::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const BearingPileSection, const HotRolledSection, const Section>(visitor, *this);
}

}  // namespace Morrowfell
