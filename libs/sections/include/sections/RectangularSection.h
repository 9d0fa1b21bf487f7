#pragma once

#include <sections/MouldedSection.h>

#include <string>

namespace Morrowfell {

// A solid rectangle of breadth B and depth D, bent about the axis parallel to B.
class RectangularSection : public ItemOf<RectangularSection, MouldedSection, MouldedSection, Section> {
 public:
  // 0.3 m by 0.3 m.
  RectangularSection(const std::string& name, const std::string& notes);

  Length Breadth() const;
  void SetBreadth(const Length& breadth);
  bool IsValidBreadth(const Length& breadth) const;
  Length Depth() const;
  void SetDepth(const Length& depth);
  bool IsValidDepth(const Length& depth) const;

  AreaQuantity Area() const override;             // B D
  Length Circumference() const override;          // 2 (B + D)
  Volume SectionModulus() const override;         // B D² / 6
  SecondMoment MomentOfInertia() const override;  // B D³ / 12

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  bool IsValid() const override;

 private:
  Length breadth_;
  Length depth_;
};

}  // namespace Morrowfell
