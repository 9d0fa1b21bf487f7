#pragma once
// The browser's address box on the ribbon: it shows where the browser is, and sends the browser to
// what is typed into it, completing an address that names no scheme.

#include <QComboBox>
#include <QWidget>

#include <functional>
#include <string>

namespace Morrowfell {

class TMfBrowser;

class BrowserAddress {
 public:
  explicit BrowserAddress(TMfBrowser& browser) : browser_(browser) {}

  // True when the text holds the http, file or ftp prefix anywhere.
  static bool IsURL(const std::string& text);

  // The "Address:" label with the box, for the ribbon; made once.
  QWidget* MakeWidget(QWidget* parent);
  QComboBox* Box() const { return box_; }
  bool IsEmpty() const { return box_->currentText().isEmpty(); }
  // Runs the command once for each press of Enter in the box.
  void OnEnter(std::function<void()> command);
  // The box shows the browser's current location.
  void ShowLocation();
  // Sends the browser to the box's text, with the prefix in front when the text is no URL (the
  // change is written to the standard log under the source's name), and shows the address it opened.
  void Navigate(const char* source, const std::string& prefix);
  // Sends the browser to the address and shows that address in the box. A web address opens outside
  // the pane and leaves the pane's page where it was, so the box is not filled from the pane.
  void Open(const std::string& address);

 private:
  TMfBrowser& browser_;
  QComboBox* box_ = nullptr;
};

}  // namespace Morrowfell
