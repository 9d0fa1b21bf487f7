#pragma once

#include <surcharges/Surcharge.h>

namespace Morrowfell {

// A line load on the ground surface, 0 to 5000 kN/m (10 kN/m by default).
class LineSurcharge : public Surcharge {
 public:
  LineSurcharge(const std::string& name, const std::string& notes);
  LineSurcharge(const std::string& name, const LineForce& magnitude, const Length& p1, const Length& p2,
                const Length& p3, const Variability& v, const std::string& notes);

  LineForce Magnitude() const { return magnitude_; }
  bool IsValidMagnitude(const LineForce& magnitude) const;
  void SetMagnitude(const LineForce& magnitude);

 private:
  LineForce magnitude_;
};

// A line load perpendicular to the cross-section.
class PerpLineSurcharge
    : public ItemOf<PerpLineSurcharge, LineSurcharge, LineSurcharge, Surcharge, DirectAction, Action, SpaceItem> {
 public:
  PerpLineSurcharge(const std::string& name, const std::string& notes);
  PerpLineSurcharge(const std::string& name, const LineForce& magnitude, const Length& p1, const Length& p2,
                    const Length& p3, const Variability& v, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

// A line load parallel to the cross-section.
class ParaLineSurcharge
    : public ItemOf<ParaLineSurcharge, LineSurcharge, LineSurcharge, Surcharge, DirectAction, Action, SpaceItem> {
 public:
  ParaLineSurcharge(const std::string& name, const std::string& notes);
  ParaLineSurcharge(const std::string& name, const LineForce& magnitude, const Length& p1, const Length& p2,
                    const Length& p3, const Variability& v, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

}  // namespace Morrowfell
