#pragma once
// Short forms for reading factors in the tests.

#include <standards/DesignStandard.h>

#include <any>
#include <functional>
#include <string>

namespace StandardsTest {

using namespace Morrowfell;
using P = Situation::Persistence;
using V = Variability::OptionType;

inline double Structural(const DesignStandard& s, P p, V v, bool favourable) {
  return s.FactorOnStructuralAction(Situation(p), Variability(v), favourable, std::any()).SIValue();
}

inline double Geotechnical(const DesignStandard& s, P p, V v, bool favourable) {
  return s.FactorOnGeotechnicalAction(Situation(p), Variability(v), favourable, std::any()).SIValue();
}

// gamma_G unfavourable, gamma_G favourable, gamma_Q unfavourable, gamma_Q favourable.
struct ActionRow {
  double gu, gf, qu, qf;
};

inline ActionRow StructuralRow(const DesignStandard& s, P p) {
  return {Structural(s, p, Variability::Permanent, false), Structural(s, p, Variability::Permanent, true),
          Structural(s, p, Variability::Variable, false), Structural(s, p, Variability::Variable, true)};
}

inline ActionRow GeotechnicalRow(const DesignStandard& s, P p) {
  return {Geotechnical(s, p, Variability::Permanent, false), Geotechnical(s, p, Variability::Permanent, true),
          Geotechnical(s, p, Variability::Variable, false), Geotechnical(s, p, Variability::Variable, true)};
}

// gamma_phi', gamma_c', gamma_cu, gamma_qu.
struct MaterialRow {
  double phi, c, cu, qu;
};

inline MaterialRow Materials(const DesignStandard& s, P p) {
  const Situation situation(p);
  return {s.FactorOnShearing(situation).SIValue(), s.FactorOnCohesion(situation).SIValue(),
          s.FactorOnUndrainedStrength(situation).SIValue(), s.FourthMaterialFactor(situation).SIValue()};
}

// Pile base, shaft in compression, total, shaft in tension (by the flag) and total in tension (by the any).
struct PileRow {
  double base, shaft, total, tension, totalTension;
};

inline PileRow Piles(const DesignStandard& s, P p, PileType pile) {
  const Situation situation(p);
  return {s.FactorOnBaseResistance(situation, pile, true, std::any()).SIValue(),
          s.FactorOnShaftResistance(situation, pile, true, false, std::any()).SIValue(),
          s.FactorOnTotalResistance(situation, pile, true, std::any()).SIValue(),
          s.FactorOnShaftResistance(situation, pile, true, true, std::any()).SIValue(),
          s.FactorOnTotalResistance(situation, pile, false, std::any(true)).SIValue()};
}

inline std::string RefusalOf(const std::function<void()>& edit) {
  try {
    edit();
  } catch (const Error& e) {
    return e.what();
  }
  return "(accepted)";
}

}  // namespace StandardsTest

#define EXPECT_ACTIONS(row, egu, egf, equ, eqf) \
  do {                                          \
    const auto r_ = (row);                      \
    EXPECT_DOUBLE_EQ(r_.gu, egu);               \
    EXPECT_DOUBLE_EQ(r_.gf, egf);               \
    EXPECT_DOUBLE_EQ(r_.qu, equ);               \
    EXPECT_DOUBLE_EQ(r_.qf, eqf);               \
  } while (0)

#define EXPECT_MATERIALS(row, ephi, ec, ecu, equ) \
  do {                                            \
    const auto r_ = (row);                        \
    EXPECT_DOUBLE_EQ(r_.phi, ephi);               \
    EXPECT_DOUBLE_EQ(r_.c, ec);                   \
    EXPECT_DOUBLE_EQ(r_.cu, ecu);                 \
    EXPECT_DOUBLE_EQ(r_.qu, equ);                 \
  } while (0)

#define EXPECT_PILES(row, ebase, eshaft, etotal, etension) \
  do {                                                     \
    const auto r_ = (row);                                 \
    EXPECT_DOUBLE_EQ(r_.base, ebase);                      \
    EXPECT_DOUBLE_EQ(r_.shaft, eshaft);                    \
    EXPECT_DOUBLE_EQ(r_.total, etotal);                    \
    EXPECT_DOUBLE_EQ(r_.tension, etension);                \
    EXPECT_DOUBLE_EQ(r_.totalTension, etension);           \
  } while (0)
