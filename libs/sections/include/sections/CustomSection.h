/*
 * Declares a section that stores its area, perimeter, modulus and inertia instead of computing
 * them from dimensions. Each value has a getter, a setter that throws outside the range, and a
 * test for asking beforehand without an exception.
 */
#pragma once

#include <sections/MouldedSection.h>

#include <string>

namespace Morrowfell {

// A section whose four values are entered directly; nothing relates them to each other.
class CustomSection : public ItemOf<CustomSection, MouldedSection, MouldedSection, Section> {
 public:
  // The values of a 0.3 m square.
  CustomSection(const std::string& name, const std::string& notes);

  AreaQuantity Area() const override;
  Length Circumference() const override;
  Volume SectionModulus() const override;
  SecondMoment MomentOfInertia() const override;

  void SetArea(const AreaQuantity& area);
  void SetCircumference(const Length& circumference);
  void SetSectionModulus(const Volume& modulus);
  void SetMomentOfInertia(const SecondMoment& inertia);
  bool IsValidArea(const AreaQuantity& area) const;
  bool IsValidCircumference(const Length& circumference) const;
  bool IsValidSectionModulus(const Volume& modulus) const;
  bool IsValidMomentOfInertia(const SecondMoment& inertia) const;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  // True when each of the four values lies in its own range; whether they fit one another is not
  // tested.
  bool IsValid() const override;

 private:
  AreaQuantity area_;
  Length circumference_;
  Volume modulus_;
  SecondMoment inertia_;
};

}  // namespace Morrowfell
