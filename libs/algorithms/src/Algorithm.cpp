#include <algorithms/Algorithm.h>

#include <algorithms/AlgorithmsDLL.h>
#include <platform/Platform.h>

namespace Morrowfell {

namespace {
constexpr int category_text = 4001;
constexpr int kind_text = 4003;
constexpr int category_bitmap = 4000;
constexpr int kind_bitmap = 4001;
constexpr int dropping_cursor = 4000;
constexpr int copying_cursor = 4001;
}  // namespace

Algorithm::Algorithm(const std::string& name, const std::string& notes) : Item(name, notes) {}

std::string Algorithm::Kind() const { return AlgorithmsDLL::Instance().LoadString(kind_text); }

std::string Algorithm::Category() const { return AlgorithmsDLL::Instance().LoadString(category_text); }

BitmapResource Algorithm::KindImage(bool large) const {
  return BitmapResource(kind_bitmap, AlgorithmsDLL::Instance(), large);
}

BitmapResource Algorithm::CategoryImage(bool large) const {
  return BitmapResource(category_bitmap, AlgorithmsDLL::Instance(), large);
}

CursorResource Algorithm::DroppingCursor() const { return CursorResource(dropping_cursor, AlgorithmsDLL::Instance()); }

CursorResource Algorithm::CopyingCursor() const { return CursorResource(copying_cursor, AlgorithmsDLL::Instance()); }

std::string Algorithm::WithProperty(const std::string& text, const std::string& property) {
  return ReplaceEvery(text, "<Property/>", property);
}

}  // namespace Morrowfell
