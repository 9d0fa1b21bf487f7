#pragma once

#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>
#include <platform/Resource.h>

#include <string>
#include <utility>

namespace Morrowfell {

// The result of a standard penetration test: the blow count N at a depth.
class StandardPenetrationTest : public ItemOf<StandardPenetrationTest, Item> {
 public:
  using Length = Quantity<0, 1, 0>;

  // A refused value; the text names the property, the test, the limits and the value entered.
  class OutOfRangeError : public Morrowfell::OutOfRangeError {
   public:
    template <class V>
    OutOfRangeError(const std::string& text, const std::string& name, const V& value, const V& minimum,
                    const V& maximum)
        : Morrowfell::OutOfRangeError(text, name, value, minimum, maximum) {}
  };

  // At 1 m, N = 10.
  StandardPenetrationTest(const std::string& name, const std::string& notes);

  std::string Type() const override;
  std::string Kind() const override;
  std::string Category() const override;
  BitmapResource TypeImage(bool large) const override;
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  // 0 <= z <= 200 m.
  Length Depth() const;
  void SetDepth(const Length& depth);
  bool IsValidDepth(const Length& depth) const;
  static std::pair<Length, Length> DepthLimits();

  // 0 <= N <= 300 blows.
  unsigned BlowCount() const;
  void SetBlowCount(unsigned blows);
  bool IsValidBlowCount(unsigned blows) const;
  static std::pair<unsigned, unsigned> BlowCountLimits();

 private:
  Length depth_;
  unsigned blow_count_;
};

}  // namespace Morrowfell
