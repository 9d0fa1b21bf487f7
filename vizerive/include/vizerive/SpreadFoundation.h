#pragma once

#include <engineering/Classification.h>
#include <engineering/SpaceItem.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>

#include <memory>
#include <string>

namespace Morrowfell {

class Concrete;
class SoilStructureInterface;

// The abstract base of every footing: a positioned structural item with a thickness, a concrete and a
// soil-structure interface. Material and interface are shared with the project; when either is destroyed
// anywhere, the footing forgets it.
class SpreadFoundation : public SpaceItem, public StructuralElement {
 public:
  using Length = Quantity<0, 1, 0>;

  class DimensionOutOfRangeError : public OutOfRangeError {
   public:
    DimensionOutOfRangeError(const std::string& name, int textId, const Length& value, const Length& minimum,
                             const Length& maximum);
  };

  class NoMaterialError : public Error {
   public:
    explicit NoMaterialError(const std::string& name);
  };

  static const Length def_thickness;
  static const Length min_thickness;
  static const Length max_thickness;

  SpreadFoundation(const std::string& name, const std::string& notes);
  // Throws DimensionOutOfRangeError when the thickness is out of range; nothing is then made.
  SpreadFoundation(const std::string& name, const Length& thickness, const Length& p1, const Length& p2,
                   const Length& p3, std::shared_ptr<Concrete> material,
                   std::shared_ptr<SoilStructureInterface> interface, const std::string& notes);

  std::string DefaultName() const override;
  Limits DepthLimits() const override;
  std::string Category() const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;
  virtual Quantity<0, 2, 0> GrossBaseArea() const = 0;

  Length Thickness() const { return thickness_; }
  void SetThickness(const Length& thickness);
  bool IsValidThickness(const Length& thickness) const;

  std::shared_ptr<Concrete> GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Concrete> material) { material_ = std::move(material); }
  void ClearMaterial() { material_.reset(); }
  std::string MaterialName() const;

  std::shared_ptr<SoilStructureInterface> GetInterface() const { return interface_; }
  void SetInterface(std::shared_ptr<SoilStructureInterface> interface) { interface_ = std::move(interface); }
  void ClearInterface() { interface_.reset(); }
  std::string InterfaceType() const;

  Quantity<1, -3, 0> Density() const;
  Quantity<1, -1, -2> YoungsModulus() const;

  // A removed concrete or interface is no longer referenced.
  void DropReferencesTo(const Item& gone) override;
  void OnItemDestroyed(std::shared_ptr<const Item> item);

 private:
  Length thickness_;
  std::shared_ptr<Concrete> material_;
  std::shared_ptr<SoilStructureInterface> interface_;
};

}  // namespace Morrowfell
