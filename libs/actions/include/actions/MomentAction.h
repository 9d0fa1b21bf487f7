#pragma once

#include <actions/ConcentratedAction.h>

namespace Morrowfell {

// A point moment. A new moment is (0, 100 kNm, 0), variable; its forces are 0.
class MomentAction
    : public ItemOf<MomentAction, ConcentratedAction, ConcentratedAction, DirectAction, Action, SpaceItem> {
 public:
  MomentAction(const std::string& name, const std::string& notes);

  Force F_x() const override { return Force(); }
  Force F_y() const override { return Force(); }
  Force F_z() const override { return Force(); }
  Moment M_x() const override { return mx_; }
  Moment M_y() const override { return my_; }
  Moment M_z() const override { return mz_; }

  // |component| <= 1 000 000 kNm.
  static Moment Limit();
  bool IsValidM_x(const Moment& m) const;
  bool IsValidM_y(const Moment& m) const;
  bool IsValidM_z(const Moment& m) const;
  void SetM_x(const Moment& m);
  void SetM_y(const Moment& m);
  void SetM_z(const Moment& m);
  // All three are tested before any is stored.
  void SetM(const Moment& x, const Moment& y, const Moment& z);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  Moment mx_;
  Moment my_;
  Moment mz_;
};

}  // namespace Morrowfell
