#pragma once
// The program's one application object: the product's application, plus what only the program knows,
// which inspector edits each kind of item and which graphic draws it.

#include <corvale/Application.h>

#include <memory>
#include <string>
#include <vector>

namespace Morrowfell::Corvale {

class App : public Application {
 public:
  // The one object, made on the first call. It makes no window or picture, so it may be made before
  // the GUI exists.
  static std::shared_ptr<App> Instance();

  ~App() override;

  void RegisterInspectors() override;
  void RegisterGraphics() override;
  void RegisterExtras() override;

  // The run-time class names of the item kinds whose inspector RegisterInspectors registers, in order.
  static std::vector<std::string> InspectorKeys();
  // The run-time class names of the item kinds whose graphic RegisterGraphics registers, in order.
  static std::vector<std::string> GraphicKeys();

 private:
  App();
};

}  // namespace Morrowfell::Corvale
