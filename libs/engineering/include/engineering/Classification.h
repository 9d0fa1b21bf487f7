#pragma once

#include <morrowfell/Item.h>

#include <string>

namespace Morrowfell {

// Three classification mixins. Each supplies Kind and KindImage to a class that also derives from
// SpaceItem; class tests reach them by dynamic cast from Item. A class may carry at most one of them
// (a class carrying two would be written twice to the project file).

// Foundations.
class StructuralElement : public virtual TypeInterface, public virtual BitmapInterface {
 public:
  ~StructuralElement() override;
  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;
};

// Grounds and reference points.
class GeometricalObject : public virtual TypeInterface, public virtual BitmapInterface {
 public:
  ~GeometricalObject() override;
  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;
};

// Boreholes and water tables.
class GeotechnicalConstituent : public virtual TypeInterface, public virtual BitmapInterface {
 public:
  ~GeotechnicalConstituent() override;
  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;
};

}  // namespace Morrowfell
