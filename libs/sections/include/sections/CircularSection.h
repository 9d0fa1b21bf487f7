#pragma once

#include <sections/MouldedSection.h>

#include <string>

namespace Morrowfell {

// A solid circle of diameter D.
class CircularSection : public ItemOf<CircularSection, MouldedSection, MouldedSection, Section> {
 public:
  // Diameter 0.6 m.
  CircularSection(const std::string& name, const std::string& notes);
  // Empty name and notes; an invalid diameter throws and no section is made.
  explicit CircularSection(const Length& diameter);

  Length Diameter() const;
  void SetDiameter(const Length& diameter);
  bool IsValidDiameter(const Length& diameter) const;
  // Half the diameter; setting it sets the diameter to twice the value, under the diameter's test.
  Length Radius() const;
  void SetRadius(const Length& radius);

  AreaQuantity Area() const override;             // π D² / 4
  Length Circumference() const override;          // π D
  Volume SectionModulus() const override;         // π D³ / 32
  SecondMoment MomentOfInertia() const override;  // π D⁴ / 64

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  bool IsValid() const override;

 private:
  Length diameter_;
};

}  // namespace Morrowfell
