#pragma once
// The web pane: the shipped welcome page and HTML reports, with its own history.

#include <morrowfell/BaseApplication.h>

#include <boost/signals2/connection.hpp>

#include <QTextBrowser>

#include <memory>
#include <string>

namespace Morrowfell {

class TMfBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit TMfBrowser(QWidget* parent = nullptr);
  ~TMfBrowser() override;

  // The reports folder's welcome page (the product's text 22564, a path below that folder).
  void ShowHomePage();
  void SetHomePage(const std::filesystem::path& page) { home_page_ = page; }
  // A local file or file:// address; other addresses are not shown in the pane.
  void Navigate(const std::string& address);
  std::string CurrentLocation() const;
  void GoBack() { backward(); }
  void GoForward() { forward(); }
  void StopLoading() {}
  // Shows the open project written as XML by the application; a notice page when no project is open.
  void XMLReportActionExecute(QObject* sender);

 private:
  std::weak_ptr<const BaseApplication> application_;
  std::filesystem::path home_page_;
  boost::signals2::scoped_connection connection_;
};

}  // namespace Morrowfell
