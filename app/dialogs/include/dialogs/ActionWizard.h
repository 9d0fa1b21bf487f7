#pragma once
// The action wizard: a batch of forces, moments and combinations of them in the open project. Made,
// run once and destroyed by the main window's command.

#include <dialogs/ActionWizardForm.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/BaseDocument.h>

#include <memory>

namespace Morrowfell {

class ActionWizard {
 public:
  class Impl : public TMfActionWizard {
   public:
    explicit Impl(ActionWizard* wizard);
    ActionWizard* wizard;
    Data data;
  };

  ActionWizard();
  ~ActionWizard();
  ActionWizard(const ActionWizard&) = delete;
  ActionWizard& operator=(const ActionWizard&) = delete;

  // Shows the form and, after Finish, makes the items. 1 after Finish; 2 after Cancel, or after a
  // failure that was put on the message board.
  int Run(const std::shared_ptr<BaseDocument>& document, const BaseApplication::Factory& factory);

  // Makes the combinations, then the forces and the moments, each force and moment added to the
  // combinations whose rows include it. A failure of one item is put on the message board and the
  // next row is made; a missing prototype throws, and what was made before stays in the document.
  void CreateActions(const std::shared_ptr<BaseDocument>& document, const BaseApplication::Factory& factory);

  Impl& Form() const { return *impl_; }

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace Morrowfell
