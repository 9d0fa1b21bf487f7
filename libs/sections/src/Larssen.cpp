#include <sections/Larssen.h>

#include <sections/SectionsDLL.h>
#include <platform/Platform.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

Larssen::Larssen(const std::string& name, const std::string& notes) : HotRolledSection(name, notes) {}

Larssen::Larssen(const Larssen& other) : HotRolledSection(other) {}

void Larssen::Swap(Larssen& other) { HotRolledSection::Swap(other); }

Larssen& Larssen::operator=(const Larssen& other) {
  Larssen copy(other);
  Swap(copy);
  return *this;
}

Larssen::~Larssen() = default;

std::string Larssen::Type() const { return SectionsDLL::Instance().LoadString(larssen_section); }

BitmapResource Larssen::TypeImage(bool large) const {
  return BitmapResource(larssen_bitmap, SectionsDLL::Instance(), large);
}

Item* Larssen::Clone() const { return new Larssen(*this); }

void Larssen::Copy(const Item& other) { *this = dynamic_cast<const Larssen&>(other); }

int Larssen::Accept(BaseVisitor& visitor) { return DispatchAccept<Larssen, HotRolledSection, Section>(visitor, *this); }

int Larssen::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const Larssen, const HotRolledSection, const Section>(visitor, *this);
}

}  // namespace Morrowfell
