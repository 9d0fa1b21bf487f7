#pragma once
// The about box: the program's name, version, update and build numbers, pre-release note,
// copyright, trademarks and comments from the program's version block, with a program logo, a
// sponsor logo and a sponsor text that the product's own about box supplies, beside the maker's
// picture. Ctrl-clicking the program logo lists the build tools instead of the sponsor. While it is
// open the box takes each visual style the program is given.

#include <morrowfell/BaseApplication.h>
#include <platform/Resource.h>

#include <boost/signals2/connection.hpp>

#include <QDialog>
#include <QLabel>

#include <functional>
#include <memory>
#include <string>

namespace Morrowfell {

class BaseAboutBox {
 public:
  // Shows the dialog and gives its result; the dialog's own exec when none is set (tests answer it).
  typedef std::function<int(QDialog& dialog)> Runner;
  static void SetRunner(Runner runner);

  BaseAboutBox(std::shared_ptr<BaseApplication> application, unsigned help_topic);
  virtual ~BaseAboutBox();
  BaseAboutBox(const BaseAboutBox&) = delete;
  BaseAboutBox& operator=(const BaseAboutBox&) = delete;

  // Fills the box from the version block and the product's details, then shows it: 1 for OK, 2 when
  // closed otherwise.
  int Execute();

  // The parts of the box, for the runner.
  QDialog& Dialog() const { return *dialog_; }
  QLabel* Label(const char* name) const;
  void HelpButtonClick();
  void ProgramLogoMouseDown(Qt::KeyboardModifiers modifiers);
  // Applies the style (a number of the visual styles) to the box and every control in it.
  void OnVisualAppearanceChanged(int style);

 protected:
  virtual void FillProductDetails() = 0;
  void SetProgramLogo(const BitmapResource& resource);
  void SetSponsorLogo(const BitmapResource& resource);
  void SetSponsorText(const std::string& text);

 private:
  void Replace(const char* label, const char* tag, const std::string& value);

  std::shared_ptr<BaseApplication> application_;
  unsigned help_topic_;
  std::unique_ptr<QDialog> dialog_;
  // Released before the dialog goes.
  boost::signals2::scoped_connection visual_appearance_;
};

}  // namespace Morrowfell
