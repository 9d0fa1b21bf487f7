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

// The loadings of one kind of traffic: their pressures in kPa, the number of the first loading's
// name (the others follow) and the type's text and picture.
struct TrafficLoadings {
  unsigned count;
  const double* kPa;
  int firstName;
  int typeText;
  int typePicture;
};

// A live load of traffic: one loading of its kind's list, 0 to count - 1, whose pressure it is.
class TrafficSurcharge : public UniformSurcharge {
 public:
  ~TrafficSurcharge() override;

  unsigned LoadingType() const { return loading_; }
  bool IsValidLoadingType(unsigned loadingType) const;
  void SetLoadingType(unsigned loadingType);
  std::string LoadingName() const;
  void SetLoadingByName(const std::string& name);

  Stress Magnitude() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 protected:
  // The loadings must outlive the object (the kinds' lists are constants).
  TrafficSurcharge(const std::string& name, const std::string& notes, const TrafficLoadings& loadings);
  // A loading type outside the list throws and no object is made.
  TrafficSurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2, const Length& p3,
                   const Variability& v, const std::string& notes, const TrafficLoadings& loadings);
  TrafficSurcharge(const TrafficSurcharge& other);

  void Swap(TrafficSurcharge& other);

 private:
  const TrafficLoadings* loadings_;
  unsigned loading_;
};

// Copying, assignment and visiting of the traffic class Own, which names its loadings in its
// constructors and declares its own Clone (for the covariant return).
template <class Own>
class TrafficSurchargeOf : public TrafficSurcharge, public Cloneable<Own>, public CopyAssignable<Own> {
 public:
  void Swap(Own& other) { TrafficSurcharge::Swap(other); }

  void Copy(const Item& other) override { this->AssignByCopyAndSwap(dynamic_cast<const Own&>(other)); }
  int Accept(BaseVisitor& visitor) override {
    return DispatchAccept<Own, UniformSurcharge, Surcharge, DirectAction, Action, SpaceItem>(visitor,
                                                                                             static_cast<Own&>(*this));
  }
  int Accept(BaseVisitor& visitor) const override {
    return DispatchAccept<const Own, const UniformSurcharge, const Surcharge, const DirectAction, const Action,
                          const SpaceItem>(visitor, static_cast<const Own&>(*this));
  }

 protected:
  using TrafficSurcharge::TrafficSurcharge;
  TrafficSurchargeOf(const TrafficSurchargeOf& other) = default;
  // Own's implicit assignment comes here: copy and swap of the whole Own, so a failed copy leaves
  // the object as it was.
  TrafficSurchargeOf& operator=(const TrafficSurchargeOf& other) {
    this->AssignByCopyAndSwap(static_cast<const Own&>(other));
    return *this;
  }
};

// Live-load surcharge of road traffic: 0 HA loading 10 kPa, 1 HA and 30 units HB 12 kPa,
// 2 HA and 45 units HB 20 kPa, 3 construction traffic 10 kPa.
class HighwaySurcharge : public TrafficSurchargeOf<HighwaySurcharge> {
 public:
  static constexpr unsigned no_of_loadings = 4;

  HighwaySurcharge(const std::string& name, const std::string& notes);
  // A loading type outside 0-3 throws and no object is made.
  HighwaySurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2, const Length& p3,
                   const Variability& v, const std::string& notes);

  HighwaySurcharge* Clone() const override;
};

// Live-load surcharge of rail traffic: 0 RU loading 50 kPa, 1 RL loading 30 kPa.
class RailwaySurcharge : public TrafficSurchargeOf<RailwaySurcharge> {
 public:
  static constexpr unsigned no_of_loadings = 2;

  RailwaySurcharge(const std::string& name, const std::string& notes);
  // A loading type outside 0-1 throws and no object is made.
  RailwaySurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2, const Length& p3,
                   const Variability& v, const std::string& notes);

  RailwaySurcharge* Clone() const override;
};

// Pedestrian load on footways: 5 kPa, fixed.
class FootpathSurcharge : public UniformSurcharge {
 public:
  FootpathSurcharge(const std::string& name, const std::string& notes);
  FootpathSurcharge(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const Variability& v,
                    const std::string& notes);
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
