#pragma once
// The inspector of design standards: their descriptive texts, the partial factors on actions and on
// soil parameters for a design situation chosen here, and the settings of each kind of standard. The
// chosen situation only selects which factors are shown: it is shared by every such inspector for the
// whole run and never stored in the project.

#include <inspector/ItemInspector.h>

#include <actions/Variability.h>
#include <engineering/Situation.h>
#include <morrowfell/Quantity.h>
#include <morrowfell/Visitor.h>

#include <any>
#include <string>

namespace Morrowfell {

class DesignStandard;
class CP2;
class PilingHandbook;
class CIRIA104;
class Geoguide1;
class ENV1997;
class BS8002;
class BS8004;
class CIRIAC580;
class EN1997;
class BSEN1997;
class ISEN1997;
class CustomEN1997;
class APIRP2A;
class CustomWorkingStressDesignStandard;

class DesignStandardInspector : public ItemInspector,
                                public Visitor<CP2, int>,
                                public Visitor<PilingHandbook, int>,
                                public Visitor<CIRIA104, int>,
                                public Visitor<Geoguide1, int>,
                                public Visitor<ENV1997, int>,
                                public Visitor<BS8002, int>,
                                public Visitor<BS8004, int>,
                                public Visitor<CIRIAC580, int>,
                                public Visitor<EN1997, int>,
                                public Visitor<BSEN1997, int>,
                                public Visitor<ISEN1997, int>,
                                public Visitor<CustomEN1997, int>,
                                public Visitor<APIRP2A, int>,
                                public Visitor<CustomWorkingStressDesignStandard, int> {
 public:
  using Scalar = Quantity<0, 0, 0>;
  // The signature of the two accessors of factors on actions.
  typedef Scalar (DesignStandard::*ActionFactor)(const Situation&, const Variability&, bool, const std::any&) const;

  DesignStandardInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~DesignStandardInspector() override;

  int Visit(CP2& standard) override;
  int Visit(PilingHandbook& standard) override;
  int Visit(CIRIA104& standard) override;
  int Visit(Geoguide1& standard) override;
  int Visit(ENV1997& standard) override;
  int Visit(BS8002& standard) override;
  int Visit(BS8004& standard) override;
  int Visit(CIRIAC580& standard) override;
  int Visit(EN1997& standard) override;
  int Visit(BSEN1997& standard) override;
  int Visit(ISEN1997& standard) override;
  int Visit(CustomEN1997& standard) override;
  int Visit(APIRP2A& standard) override;
  int Visit(CustomWorkingStressDesignStandard& standard) override;

  // The common item rows and the rows every standard shows; returns 1.
  int InspectDesignStandard(DesignStandard& standard);
  void AddActionFactorRows(DesignStandard& standard);
  void AddPartialFactorRows(DesignStandard& standard, ActionFactor factor, const std::string& caption);
  void AddMaterialFactorRows(DesignStandard& standard);

  // The design situation whose factors the rows show, shared by every inspector of this class.
  static Situation& SelectedSituation();

  // Categories in order: document, limit state, actions, soil parameters, correlation, structural
  // materials, resistances.
  CategoryRow* Category(int number) const { return categories_[number - 1]; }

 private:
  CategoryRow* categories_[7] = {};
};

// The situation's text as the situation row shows it.
std::string GetSituationName(const Situation& situation);
// Sets the situation whose text is the name; a name that is none of them is refused with
// Situation::UnknownSituationError and the situation is left as it was.
void SetSituationByName(Situation& situation, const std::string& name);
// The standard's descriptive number as decimal text.
std::string DescriptiveNumberText(const DesignStandard* standard);

}  // namespace Morrowfell
