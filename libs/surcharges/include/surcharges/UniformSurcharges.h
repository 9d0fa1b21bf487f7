#pragma once

#include <surcharges/Surcharge.h>

namespace Morrowfell {

// A uniform surcharge of the user's pressure, 0 to 500 kPa (10 kPa when made by name alone).
class CustomUniformSurcharge : public ItemOf<CustomUniformSurcharge, UniformSurcharge, UniformSurcharge, Surcharge,
                                             DirectAction, Action, SpaceItem> {
 public:
  CustomUniformSurcharge(const std::string& name, const std::string& notes);
  // An invalid pressure throws and no object is made.
  CustomUniformSurcharge(const std::string& name, const Stress& pressure, const Length& p1, const Length& p2,
                         const Length& p3, const Variability& v, const std::string& notes);

  Stress Magnitude() const override { return pressure_; }
  bool IsValidMagnitude(const Stress& pressure) const;
  void SetMagnitude(const Stress& pressure);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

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

 private:
  const TrafficLoadings* loadings_;
  unsigned loading_;
};

// The base of each traffic class Own, which names its loadings in its constructors.
template <class Own>
using TrafficSurchargeOf = ItemOf<Own, TrafficSurcharge, UniformSurcharge, Surcharge, DirectAction, Action, SpaceItem>;

// Live-load surcharge of road traffic: 0 HA loading 10 kPa, 1 HA and 30 units HB 12 kPa,
// 2 HA and 45 units HB 20 kPa, 3 construction traffic 10 kPa.
class HighwaySurcharge : public TrafficSurchargeOf<HighwaySurcharge> {
 public:
  static constexpr unsigned no_of_loadings = 4;

  HighwaySurcharge(const std::string& name, const std::string& notes);
  // A loading type outside 0-3 throws and no object is made.
  HighwaySurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2, const Length& p3,
                   const Variability& v, const std::string& notes);
};

// Live-load surcharge of rail traffic: 0 RU loading 50 kPa, 1 RL loading 30 kPa.
class RailwaySurcharge : public TrafficSurchargeOf<RailwaySurcharge> {
 public:
  static constexpr unsigned no_of_loadings = 2;

  RailwaySurcharge(const std::string& name, const std::string& notes);
  // A loading type outside 0-1 throws and no object is made.
  RailwaySurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2, const Length& p3,
                   const Variability& v, const std::string& notes);
};

// Pedestrian load on footways: 5 kPa, fixed.
class FootpathSurcharge
    : public ItemOf<FootpathSurcharge, UniformSurcharge, UniformSurcharge, Surcharge, DirectAction, Action, SpaceItem> {
 public:
  FootpathSurcharge(const std::string& name, const std::string& notes);
  FootpathSurcharge(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const Variability& v,
                    const std::string& notes);

  Stress Magnitude() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

// An adjacent building: 10 kPa per storey, 1 to 4 storeys.
class BuildingSurcharge
    : public ItemOf<BuildingSurcharge, UniformSurcharge, UniformSurcharge, Surcharge, DirectAction, Action, SpaceItem> {
 public:
  BuildingSurcharge(const std::string& name, const std::string& notes);
  // A number of storeys outside 1-4 throws and no object is made.
  BuildingSurcharge(const std::string& name, int storeys, const Length& p1, const Length& p2, const Length& p3,
                    const Variability& v, const std::string& notes);

  unsigned NoOfStories() const { return storeys_; }
  bool IsValidNoOfStories(unsigned storeys) const;
  void SetNoOfStories(unsigned storeys);

  Stress Magnitude() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  unsigned storeys_;
};

}  // namespace Morrowfell
