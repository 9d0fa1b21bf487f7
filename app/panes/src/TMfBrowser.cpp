#include <panes/TMfBrowser.h>

#include <morrowfell/SignalManager.h>

#include <QUrl>

namespace Morrowfell {

TMfBrowser::TMfBrowser(QWidget* parent) : QTextBrowser(parent) {
  setObjectName("Browser");
  setOpenLinks(true);
  setOpenExternalLinks(false);
  connection_ = SignalManager::Instance().ConnectToAppStarted([this](BaseApplicationSignalPtr app) { application_ = app; });
}

TMfBrowser::~TMfBrowser() = default;

void TMfBrowser::ShowHomePage() {
  std::filesystem::path page = home_page_;
  if (page.empty()) {
    if (const auto app = application_.lock()) page = app->FindReportFile("Welcome/Corvale.html");
  }
  if (!page.empty()) Navigate(page.string());
}

void TMfBrowser::Navigate(const std::string& address) {
  QUrl url(QString::fromStdString(address));
  if (url.scheme().isEmpty() || url.scheme().size() == 1) url = QUrl::fromLocalFile(QString::fromStdString(address));
  if (url.isLocalFile()) setSource(url);
}

std::string TMfBrowser::CurrentLocation() const { return source().toString().toStdString(); }

void TMfBrowser::XMLReportActionExecute(QObject*) {
  const auto app = application_.lock();
  if (!app) return;
  if (app->GetDocument()) {
    Navigate(app->GenerateXMLReport().string());
  } else {
    Navigate(app->FindReportFile("ReportNotAvailable.html").string());
  }
}

}  // namespace Morrowfell
