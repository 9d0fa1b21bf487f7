#pragma once

#include <actions/ConcentratedAction.h>

namespace Morrowfell {

// A point moment. A new moment is (0, 100 kNm, 0), variable; its forces are 0.
class MomentAction : public ConcentratedAction {
 public:
  MomentAction(const std::string& name, const std::string& notes);
  MomentAction(const MomentAction& other);
  MomentAction& operator=(const MomentAction& other);
  ~MomentAction() override;

  void Swap(MomentAction& other);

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

  MomentAction* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

 private:
  Moment mx_;
  Moment my_;
  Moment mz_;
};

}  // namespace Morrowfell
