#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// The calculation option that chooses the bearing-capacity method. Options: 0 user-defined (custom
// Nq, Nγ, Nc; shape and depth factors 1); 1 Terzaghi (1943); 2 Meyerhof (1963); 3 Brinch Hansen (1970);
// 4 Vesic (1973); 5 Vesic (1977), pile base; 6 Berezantzev et al. (1961), pile base; 7 API RP 2A,
// pile base; 8 EN 1997-1 Annex D.
class BearingCapacityAlgorithm : public ItemOf<BearingCapacityAlgorithm, OptionAlgorithm, OptionAlgorithm, Algorithm> {
 public:
  BearingCapacityAlgorithm(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  std::string Category() const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  std::vector<std::string> OptionNames() const override;

  // Of the chosen method; φ outside 0°-50°, B <= 0 or L <= 0 throw DomainError.
  Scalar Nq(const Angle& phi) const;
  Scalar Ny(const Angle& phi) const;
  Scalar Nc(const Angle& phi) const;
  Scalar Sc(const Angle& phi, const Length& B, const Length& L) const;
  Scalar Sq(const Angle& phi, const Length& B, const Length& L) const;
  Scalar Sy(const Angle& phi, const Length& B, const Length& L) const;
  Scalar Dc(const Angle& phi, const Length& D, const Length& B) const;
  Scalar Dq(const Angle& phi, const Length& D, const Length& B) const;
  Scalar Dy(const Angle& phi, const Length& D, const Length& B) const;

  // Ranges as the user-defined factor set; each switches to the user-defined option and keeps the
  // other two custom values.
  void SetCustomNq(const Scalar& nq);
  void SetCustomNy(const Scalar& ny);
  void SetCustomNc(const Scalar& nc);
  bool IsValidCustomNq(const Scalar& nq) const;
  bool IsValidCustomNy(const Scalar& ny) const;
  bool IsValidCustomNc(const Scalar& nc) const;
  Scalar CustomNq() const;
  Scalar CustomNy() const;
  Scalar CustomNc() const;

 private:
  Scalar custom_nq_;
  Scalar custom_ny_;
  Scalar custom_nc_;
};

}  // namespace Morrowfell
