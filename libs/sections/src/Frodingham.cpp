#include <sections/Frodingham.h>

#include <sections/SectionsDLL.h>
#include <platform/Platform.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

Frodingham::Frodingham(const std::string& name, const std::string& notes) : HotRolledSection(name, notes) {}

Frodingham::Frodingham(const Frodingham& other) : HotRolledSection(other) {}

void Frodingham::Swap(Frodingham& other) { HotRolledSection::Swap(other); }

Frodingham& Frodingham::operator=(const Frodingham& other) {
  Frodingham copy(other);
  Swap(copy);
  return *this;
}

Frodingham::~Frodingham() = default;

std::string Frodingham::Type() const { return SectionsDLL::Instance().LoadString(frodingham_section); }

BitmapResource Frodingham::TypeImage(bool large) const {
  return BitmapResource(frodingham_bitmap, SectionsDLL::Instance(), large);
}

Item* Frodingham::Clone() const { return new Frodingham(*this); }

void Frodingham::Copy(const Item& other) { *this = dynamic_cast<const Frodingham&>(other); }

int Frodingham::Accept(BaseVisitor& visitor) {
  return DispatchAccept<Frodingham, HotRolledSection, Section>(visitor, *this);
}

int Frodingham::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const Frodingham, const HotRolledSection, const Section>(visitor, *this);
}

}  // namespace Morrowfell
