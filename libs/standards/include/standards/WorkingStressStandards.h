#pragma once

#include <standards/DesignStandard.h>

namespace Morrowfell {

// BS 8004:1986, a working-stress code: actions and soil parameters unfactored, global factors of
// safety on resistance. The pile factors are stored and do not depend on the arguments.
class BS8004 : public ItemOf<BS8004, DesignStandard, DesignStandard> {
 public:
  // Base 3.0, shaft 1.5, total 2.5.
  BS8004(const std::string& name, const std::string& notes);

  Scalar FactorOnBaseResistance(const Situation& situation, PileType pile, bool drained,
                                const std::any& extra) const override;
  Scalar FactorOnShaftResistance(const Situation& situation, PileType pile, bool drained, bool tension,
                                 const std::any& extra) const override;
  Scalar FactorOnTotalResistance(const Situation& situation, PileType pile, bool drained,
                                 const std::any& extra) const override;
  // 1.0 to 5.0.
  bool IsValidFactorOnBaseResistance(const Scalar& factor) const;
  bool IsValidFactorOnShaftResistance(const Scalar& factor) const;
  bool IsValidFactorOnTotalResistance(const Scalar& factor) const;
  void SetFactorOnBaseResistance(const Scalar& factor);
  void SetFactorOnShaftResistance(const Scalar& factor);
  void SetFactorOnTotalResistance(const Scalar& factor);

  // Global factors of safety on bearing (3.0) and sliding (1.5).
  Scalar FactorOnBearingResistance(const Situation& situation) const override;
  Scalar FactorOnSlidingResistance(const Situation& situation) const override;

  std::string DescriptiveText1() const override;
  std::string DescriptiveText2() const override;
  unsigned DescriptiveNumber() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  Scalar base_;
  Scalar shaft_;
  Scalar total_;
};

// Working-stress design without partial factors: every factor is 1.0.
class CustomWorkingStressDesignStandard
    : public ItemOf<CustomWorkingStressDesignStandard, DesignStandard, DesignStandard> {
 public:
  CustomWorkingStressDesignStandard(const std::string& name, const std::string& notes);

  std::string DescriptiveText1() const override;
  std::string DescriptiveText2() const override;
  unsigned DescriptiveNumber() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

}  // namespace Morrowfell
