#pragma once

#include <sections/Section.h>

#include <filesystem>
#include <string>

namespace Morrowfell {

// A rolled steel section whose values come from a section library; readers set them.
class HotRolledSection : public Section {
 public:
  // e.g. "LX16".
  std::string Designation() const;
  // The section's drawing; empty when there is none.
  std::filesystem::path DrawingFile() const;

  // Every value must lie in its range (lower end excluded); all are tested before any is stored.
  void SetSectionValues(const std::string& designation, const std::filesystem::path& drawing, const AreaQuantity& area,
                        const Length& perimeter, const Volume& modulus, const SecondMoment& inertia);

  AreaQuantity Area() const override;
  Length Circumference() const override;
  Volume SectionModulus() const override;
  SecondMoment MomentOfInertia() const override;

  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;

 protected:
  // All values 0 until set.
  HotRolledSection(const std::string& name, const std::string& notes);

 private:
  std::string designation_;
  std::filesystem::path drawing_;
  AreaQuantity area_;
  Length perimeter_;
  Volume modulus_;
  SecondMoment inertia_;
};

}  // namespace Morrowfell
