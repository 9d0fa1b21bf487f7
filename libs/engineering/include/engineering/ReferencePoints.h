#pragma once

#include <engineering/Classification.h>
#include <engineering/SpaceItem.h>

#include <string>

namespace Morrowfell {

// The level reference of the site.
class OrdnanceDatum : public SpaceItem, public GeometricalObject {
 public:
  OrdnanceDatum(const std::string& name, const std::string& notes);
  OrdnanceDatum(const OrdnanceDatum& other);
  OrdnanceDatum& operator=(const OrdnanceDatum& other);
  ~OrdnanceDatum() override;

  void Swap(OrdnanceDatum& other);

  std::string DefaultName() const override;
  std::string Type() const override;
  std::string Category() const override;
  BitmapResource TypeImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  Item* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
  bool IsValid() const override;
};

// A point of interest of the site.
class ObservationPoint : public SpaceItem, public GeometricalObject {
 public:
  ObservationPoint(const std::string& name, const std::string& notes);
  ObservationPoint(const ObservationPoint& other);
  ObservationPoint& operator=(const ObservationPoint& other);
  ~ObservationPoint() override;

  void Swap(ObservationPoint& other);

  std::string DefaultName() const override;
  std::string Type() const override;
  std::string Category() const override;
  BitmapResource TypeImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  Item* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
  bool IsValid() const override;
};

}  // namespace Morrowfell
