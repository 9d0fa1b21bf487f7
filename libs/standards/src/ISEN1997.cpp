#include <standards/EN1997.h>

#include <standards/StandardsDLL.h>

namespace Morrowfell {

namespace {
constexpr int type_text = 9004;
constexpr int british_irish_bitmap = 9002;
constexpr int title_text = 9204;
constexpr int publisher_text = 9205;
}  // namespace

// The Irish National Annex is not applied: the recommended values stand.
ISEN1997::ISEN1997(const std::string& name, StructureType structure, LimitState limitState, unsigned combination,
                   const std::string& notes)
    : EN1997(name, structure, limitState, 1u, combination, notes) {}

ISEN1997::ISEN1997(const ISEN1997& other) = default;

ISEN1997& ISEN1997::operator=(const ISEN1997& other) {
  ISEN1997 copy(other);
  Swap(copy);
  return *this;
}

ISEN1997::~ISEN1997() = default;

void ISEN1997::Swap(ISEN1997& other) { EN1997::Swap(other); }

std::string ISEN1997::DescriptiveText1() const { return StandardsDLL::Instance().LoadString(title_text); }
std::string ISEN1997::DescriptiveText2() const { return StandardsDLL::Instance().LoadString(publisher_text); }
unsigned ISEN1997::DescriptiveNumber() const { return 2005; }
std::string ISEN1997::Type() const { return StandardsDLL::Instance().LoadString(type_text); }

BitmapResource ISEN1997::TypeImage(bool large) const {
  return BitmapResource(british_irish_bitmap, StandardsDLL::Instance(), large);
}

ISEN1997* ISEN1997::Clone() const { return new ISEN1997(*this); }

void ISEN1997::Copy(const Item& other) { *this = dynamic_cast<const ISEN1997&>(other); }

int ISEN1997::Accept(BaseVisitor& visitor) { return DispatchAccept<ISEN1997, EN1997, DesignStandard>(visitor, *this); }

int ISEN1997::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const ISEN1997, const EN1997, const DesignStandard>(visitor, *this);
}

}  // namespace Morrowfell
