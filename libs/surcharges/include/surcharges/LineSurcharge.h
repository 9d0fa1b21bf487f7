#pragma once

#include <surcharges/Surcharge.h>

namespace Morrowfell {

// A line load on the ground surface, 0 to 5000 kN/m (10 kN/m by default).
class LineSurcharge : public Surcharge {
 public:
  LineSurcharge(const std::string& name, const std::string& notes);
  LineSurcharge(const std::string& name, const LineForce& magnitude, const Length& p1, const Length& p2,
                const Length& p3, const Variability& v, const std::string& notes);
  LineSurcharge(const LineSurcharge& other);
  ~LineSurcharge() override;

  void Swap(LineSurcharge& other);

  LineForce Magnitude() const { return magnitude_; }
  bool IsValidMagnitude(const LineForce& magnitude) const;
  void SetMagnitude(const LineForce& magnitude);

  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

 private:
  LineForce magnitude_;
};

// A line load perpendicular to the cross-section.
class PerpLineSurcharge : public LineSurcharge {
 public:
  PerpLineSurcharge(const std::string& name, const std::string& notes);
  PerpLineSurcharge(const std::string& name, const LineForce& magnitude, const Length& p1, const Length& p2,
                    const Length& p3, const Variability& v, const std::string& notes);
  PerpLineSurcharge(const PerpLineSurcharge& other);
  PerpLineSurcharge& operator=(const PerpLineSurcharge& other);
  ~PerpLineSurcharge() override;

  void Swap(PerpLineSurcharge& other);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  PerpLineSurcharge* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

// A line load parallel to the cross-section.
class ParaLineSurcharge : public LineSurcharge {
 public:
  ParaLineSurcharge(const std::string& name, const std::string& notes);
  ParaLineSurcharge(const std::string& name, const LineForce& magnitude, const Length& p1, const Length& p2,
                    const Length& p3, const Variability& v, const std::string& notes);
  ParaLineSurcharge(const ParaLineSurcharge& other);
  ParaLineSurcharge& operator=(const ParaLineSurcharge& other);
  ~ParaLineSurcharge() override;

  void Swap(ParaLineSurcharge& other);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  ParaLineSurcharge* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

}  // namespace Morrowfell
