#pragma once
// The borehole wizard: one borehole with a stack of soil layers, a soil for every layer with its
// drained properties and, for cohesive soils, an undrained strength profile, put into the
// construction stages the user ticks. Made, run once and destroyed by the main window's command.

#include <dialogs/BoreholeWizardForm.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/BaseDocument.h>

#include <memory>

namespace Morrowfell {

class BoreholeWizard {
 public:
  class Impl : public TMfBoreholeWizard {
   public:
    explicit Impl(BoreholeWizard* wizard);
    BoreholeWizard* wizard;
    Data data;
  };

  BoreholeWizard();
  ~BoreholeWizard();
  BoreholeWizard(const BoreholeWizard&) = delete;
  BoreholeWizard& operator=(const BoreholeWizard&) = delete;

  // Offers the factory's soil prototypes and the document's construction stages, shows the form and,
  // after Finish, makes the items. 1 after Finish; 2 after Cancel, or after a failure that was put on
  // the message board. A failure while the lists are gathered reaches the caller.
  int Run(const std::shared_ptr<BaseDocument>& document, const BaseApplication::Factory& factory);

  // Makes the borehole, its layers and soils from the form's record and puts the borehole into the
  // ticked stages, then selects it. A missing prototype, or a ticked name that gives no construction
  // stage, throws; what was made before stays in the document.
  void CreateBorehole(const std::shared_ptr<BaseDocument>& document, const BaseApplication::Factory& factory);

  Impl& Form() const { return *impl_; }

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace Morrowfell
