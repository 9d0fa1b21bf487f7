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
    : ItemOf(name, structure, limitState, 1u, combination, notes) {}

std::string ISEN1997::DescriptiveText1() const { return StandardsDLL::Instance().LoadString(title_text); }
std::string ISEN1997::DescriptiveText2() const { return StandardsDLL::Instance().LoadString(publisher_text); }
unsigned ISEN1997::DescriptiveNumber() const { return 2005; }
std::string ISEN1997::Type() const { return StandardsDLL::Instance().LoadString(type_text); }

BitmapResource ISEN1997::TypeImage(bool large) const {
  return BitmapResource(british_irish_bitmap, StandardsDLL::Instance(), large);
}

}  // namespace Morrowfell
