#pragma once

#include <surcharges/Surcharge.h>

namespace Morrowfell {

// A pressure on a strip of the ground surface: 0 to 500 kPa (10 kPa by default) over a width of
// more than 0 and up to 100 m (1 m by default).
class StripSurcharge : public Surcharge {
 public:
  StripSurcharge(const std::string& name, const std::string& notes);
  StripSurcharge(const std::string& name, const Stress& magnitude, const Length& width, const Length& p1,
                 const Length& p2, const Length& p3, const Variability& v, const std::string& notes);

  Stress Magnitude() const { return magnitude_; }
  bool IsValidMagnitude(const Stress& magnitude) const;
  void SetMagnitude(const Stress& magnitude);

  Length Width() const { return width_; }
  bool IsValidWidth(const Length& width) const;
  void SetWidth(const Length& width);

 private:
  Stress magnitude_;
  Length width_;
};

// A strip perpendicular to the cross-section.
class PerpStripSurcharge
    : public ItemOf<PerpStripSurcharge, StripSurcharge, StripSurcharge, Surcharge, DirectAction, Action, SpaceItem> {
 public:
  PerpStripSurcharge(const std::string& name, const std::string& notes);
  PerpStripSurcharge(const std::string& name, const Stress& magnitude, const Length& width, const Length& p1,
                     const Length& p2, const Length& p3, const Variability& v, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

// A strip parallel to the cross-section.
class ParaStripSurcharge
    : public ItemOf<ParaStripSurcharge, StripSurcharge, StripSurcharge, Surcharge, DirectAction, Action, SpaceItem> {
 public:
  ParaStripSurcharge(const std::string& name, const std::string& notes);
  ParaStripSurcharge(const std::string& name, const Stress& magnitude, const Length& width, const Length& p1,
                     const Length& p2, const Length& p3, const Variability& v, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

// A parallel strip whose pressure rises linearly from 0 at its first edge to Magnitude() at the other.
class RampSurcharge : public ItemOf<RampSurcharge, ParaStripSurcharge, ParaStripSurcharge, StripSurcharge, Surcharge,
                                    DirectAction, Action, SpaceItem> {
 public:
  RampSurcharge(const std::string& name, const std::string& notes);
  RampSurcharge(const std::string& name, const Stress& magnitude, const Length& width, const Length& p1,
                const Length& p2, const Length& p3, const Variability& v, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

// A parallel strip whose pressure is 0 at both edges and Magnitude() at the peak, PeakOffset() from
// the first edge (0 to 100 m, 0.5 m by default; an offset beyond the width puts the peak at the far
// edge when used).
class TriangularSurcharge : public ItemOf<TriangularSurcharge, ParaStripSurcharge, ParaStripSurcharge, StripSurcharge,
                                          Surcharge, DirectAction, Action, SpaceItem> {
 public:
  TriangularSurcharge(const std::string& name, const std::string& notes);
  TriangularSurcharge(const std::string& name, const Stress& magnitude, const Length& width, const Length& peakOffset,
                      const Length& p1, const Length& p2, const Length& p3, const Variability& v,
                      const std::string& notes);

  Length PeakOffset() const { return peakOffset_; }
  bool IsValidPeakOffset(const Length& offset) const;
  void SetPeakOffset(const Length& offset);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  Length peakOffset_;
};

}  // namespace Morrowfell
