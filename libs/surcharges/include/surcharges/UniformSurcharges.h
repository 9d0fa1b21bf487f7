#pragma once

#include <surcharges/Surcharge.h>

namespace Morrowfell {

// A uniform surcharge of the user's pressure, 0 to 500 kPa (10 kPa when made by name alone).
class CustomUniformSurcharge : public UniformSurcharge {
 public:
  CustomUniformSurcharge(const std::string& name, const std::string& notes);
  // An invalid pressure throws and no object is made.
  CustomUniformSurcharge(const std::string& name, const Stress& pressure, const Length& p1, const Length& p2,
                         const Length& p3, const Variability& v, const std::string& notes);
  CustomUniformSurcharge(const CustomUniformSurcharge& other);
  CustomUniformSurcharge& operator=(const CustomUniformSurcharge& other);
  ~CustomUniformSurcharge() override;

  void Swap(CustomUniformSurcharge& other);

  Stress Magnitude() const override { return pressure_; }
  bool IsValidMagnitude(const Stress& pressure) const;
  void SetMagnitude(const Stress& pressure);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  CustomUniformSurcharge* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

 private:
  Stress pressure_;
};

// Live-load surcharge of road traffic: 0 HA loading 10 kPa, 1 HA and 30 units HB 12 kPa,
// 2 HA and 45 units HB 20 kPa, 3 construction traffic 10 kPa.
class HighwaySurcharge : public UniformSurcharge {
 public:
  HighwaySurcharge(const std::string& name, const std::string& notes);
  // A loading type outside 0-3 throws and no object is made.
  HighwaySurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2, const Length& p3,
                   const Variability& v, const std::string& notes);
  HighwaySurcharge(const HighwaySurcharge& other);
  HighwaySurcharge& operator=(const HighwaySurcharge& other);
  ~HighwaySurcharge() override;

  void Swap(HighwaySurcharge& other);

  static constexpr unsigned no_of_loadings = 4;
  unsigned LoadingType() const { return loading_; }
  bool IsValidLoadingType(unsigned loadingType) const;
  void SetLoadingType(unsigned loadingType);
  std::string LoadingName() const;
  void SetLoadingByName(const std::string& name);

  Stress Magnitude() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  HighwaySurcharge* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

 private:
  unsigned loading_;
};

// Live-load surcharge of rail traffic: 0 RU loading 50 kPa, 1 RL loading 30 kPa.
class RailwaySurcharge : public UniformSurcharge {
 public:
  RailwaySurcharge(const std::string& name, const std::string& notes);
  // A loading type outside 0-1 throws and no object is made.
  RailwaySurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2, const Length& p3,
                   const Variability& v, const std::string& notes);
  RailwaySurcharge(const RailwaySurcharge& other);
  RailwaySurcharge& operator=(const RailwaySurcharge& other);
  ~RailwaySurcharge() override;

  void Swap(RailwaySurcharge& other);

  static constexpr unsigned no_of_loadings = 2;
  unsigned LoadingType() const { return loading_; }
  bool IsValidLoadingType(unsigned loadingType) const;
  void SetLoadingType(unsigned loadingType);
  std::string LoadingName() const;
  void SetLoadingByName(const std::string& name);

  Stress Magnitude() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  RailwaySurcharge* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

 private:
  unsigned loading_;
};

// Pedestrian load on footways: 5 kPa, fixed.
class FootpathSurcharge : public UniformSurcharge {
 public:
  FootpathSurcharge(const std::string& name, const std::string& notes);
  FootpathSurcharge(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                    const Variability& v, const std::string& notes);
  FootpathSurcharge(const FootpathSurcharge& other);
  FootpathSurcharge& operator=(const FootpathSurcharge& other);
  ~FootpathSurcharge() override;

  void Swap(FootpathSurcharge& other);

  Stress Magnitude() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  FootpathSurcharge* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

// An adjacent building: 10 kPa per storey, 1 to 4 storeys.
class BuildingSurcharge : public UniformSurcharge {
 public:
  BuildingSurcharge(const std::string& name, const std::string& notes);
  // A number of storeys outside 1-4 throws and no object is made.
  BuildingSurcharge(const std::string& name, int storeys, const Length& p1, const Length& p2, const Length& p3,
                    const Variability& v, const std::string& notes);
  BuildingSurcharge(const BuildingSurcharge& other);
  BuildingSurcharge& operator=(const BuildingSurcharge& other);
  ~BuildingSurcharge() override;

  void Swap(BuildingSurcharge& other);

  unsigned NoOfStories() const { return storeys_; }
  bool IsValidNoOfStories(unsigned storeys) const;
  void SetNoOfStories(unsigned storeys);

  Stress Magnitude() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  BuildingSurcharge* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

 private:
  unsigned storeys_;
};

}  // namespace Morrowfell
