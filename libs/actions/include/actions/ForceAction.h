#pragma once

#include <actions/ConcentratedAction.h>

namespace Morrowfell {

// A point force. A new force is (0, 0, 100 kN), variable.
class ForceAction
    : public ItemOf<ForceAction, ConcentratedAction, ConcentratedAction, DirectAction, Action, SpaceItem> {
 public:
  ForceAction(const std::string& name, const std::string& notes);

  Force F_x() const override { return fx_; }
  Force F_y() const override { return fy_; }
  Force F_z() const override { return fz_; }
  Moment M_x() const override { return Moment(); }
  Moment M_y() const override { return Moment(); }
  Moment M_z() const override { return Moment(); }

  // |component| <= 100 MN.
  static Force Limit();
  bool IsValidF_x(const Force& f) const;
  bool IsValidF_y(const Force& f) const;
  bool IsValidF_z(const Force& f) const;
  void SetF_x(const Force& f);
  void SetF_y(const Force& f);
  void SetF_z(const Force& f);
  // All three are tested before any is stored.
  void SetF(const Force& x, const Force& y, const Force& z);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  Force fx_;
  Force fy_;
  Force fz_;
};

}  // namespace Morrowfell
