#pragma once

#include <actions/Variability.h>

#include <engineering/Situation.h>
#include <morrowfell/Angle.h>
#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>

#include <any>
#include <string>

namespace Morrowfell {

// The pile table a resistance factor is read from.
enum PileType { DrivenPile = 0, BoredPile = 1, CFAPile = 2 };

// A design standard: partial factors on actions, soil parameters and resistances for a design
// situation, and the design values of soil strength. The defaults here are those of a standard
// without factors (1.0; a favourable variable, accidental or seismic action 0).
//
// Arguments of the factor getters:
// - situation: persistent and transient use the standard's tables; accidental gives 1.0 for every
//   action, material and resistance factor; seismic gives 1.0 for actions and resistances.
// - variability: permanent selects gamma_G, variable gamma_Q; accidental and seismic actions take
//   1.0 when unfavourable and 0 when favourable.
// - favourable: true for the favourable (stabilising) value.
// - the std::any of the action factors is ignored; that of the resistance factors is empty for
//   compression or holds a bool, true for tension.
// A variability of option End or a situation outside persistent..seismic throws InvalidArgument.
class DesignStandard : public Item {
 public:
  using Scalar = Quantity<0, 0, 0>;
  using Stress = Quantity<1, -1, -2>;

  // What the standard is applied to (descriptive only).
  enum class StructureType : unsigned {
    SpreadFoundations = 1,
    Piles = 2,
    RetainingStructures = 3,
    Slopes = 4,
    Anchorages = 5
  };

  // A refused value of a standard's row: "<Property/> of '<Name/>' must be ...".
  class OutOfRangeError : public Morrowfell::OutOfRangeError {
   public:
    template <class V>
    OutOfRangeError(const std::string& property, const std::string& name, const V& value, const V& minimum,
                    const V& maximum)
        : Morrowfell::OutOfRangeError(Text(property), name, value, minimum, maximum) {}

   private:
    static std::string Text(const std::string& property);
  };

  DesignStandard(const std::string& name, const std::string& notes);

  // Title, publisher and year of the document.
  virtual std::string DescriptiveText1() const = 0;
  virtual std::string DescriptiveText2() const = 0;
  virtual unsigned DescriptiveNumber() const = 0;

  virtual Scalar FactorOnStructuralAction(const Situation& situation, const Variability& variability, bool favourable,
                                          const std::any& extra) const;
  // The structural factor unless a standard says otherwise.
  virtual Scalar FactorOnGeotechnicalAction(const Situation& situation, const Variability& variability, bool favourable,
                                            const std::any& extra) const;

  // gamma_phi' (on tan phi'), gamma_c', gamma_cu and gamma_qu (on unconfined strength).
  virtual Scalar FactorOnShearing(const Situation& situation) const;
  virtual Scalar FactorOnCohesion(const Situation& situation) const;
  virtual Scalar FactorOnUndrainedStrength(const Situation& situation) const;
  virtual Scalar FourthMaterialFactor(const Situation& situation) const;

  // gamma_R;d.
  virtual Scalar ResistanceModelFactor() const;

  // Pile resistances: gamma_b, gamma_s (gamma_s;t when tension), gamma_t (gamma_s;t when the any
  // holds true). drained is accepted for the callers' form; no table depends on it.
  virtual Scalar FactorOnBaseResistance(const Situation& situation, PileType pile, bool drained,
                                        const std::any& extra) const;
  virtual Scalar FactorOnShaftResistance(const Situation& situation, PileType pile, bool drained, bool tension,
                                         const std::any& extra) const;
  virtual Scalar FactorOnTotalResistance(const Situation& situation, PileType pile, bool drained,
                                         const std::any& extra) const;

  // Spread foundations: gamma_R;v and gamma_R;h.
  virtual Scalar FactorOnBearingResistance(const Situation& situation) const;
  virtual Scalar FactorOnSlidingResistance(const Situation& situation) const;

  // phi'd = arctan(tan phi'k / gamma_phi'), c'd = c'k / gamma_c', cu,d = cu,k / gamma_cu.
  Angle DesignAngleOfShearing(const Angle& phiK, const Situation& situation) const;
  Stress DesignCohesion(const Stress& cK, const Situation& situation) const;
  Stress DesignUndrainedStrength(const Stress& cuK, const Situation& situation) const;

  std::string Kind() const override;
  std::string Category() const override;
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  // The situation and variability as table indices; InvalidArgument outside the options.
  static unsigned SituationIndex(const Situation& situation);
  static unsigned VariabilityIndex(const Variability& variability);
  // True when the any of a resistance factor asks for tension.
  static bool AsksForTension(const std::any& extra);

 protected:
  // The factor of an accidental or seismic action (1.0 unfavourable, 0 favourable), or of a
  // permanent or variable one from its two values.
  static double ActionFactor(unsigned variability, bool favourable, double permanentUnfav, double permanentFav,
                             double variableUnfav, double variableFav);
  // Checks minimum <= value <= maximum; otherwise throws OutOfRangeError with the caption.
  void TestRange(const Scalar& value, double minimum, double maximum, const std::string& caption) const;
};

}  // namespace Morrowfell
