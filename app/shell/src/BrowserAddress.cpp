#include <shell/BrowserAddress.h>

#include <panes/TMfBrowser.h>

#include <platform/Platform.h>

#include <QHBoxLayout>
#include <QLabel>

#include <iostream>

namespace Morrowfell {

bool BrowserAddress::IsURL(const std::string& text) {
  return text.find(URLLoader::http_prefix) != std::string::npos ||
         text.find(URLLoader::file_prefix) != std::string::npos ||
         text.find(URLLoader::ftp_prefix) != std::string::npos ||
         text.find(URLLoader::https_prefix) != std::string::npos;
}

QWidget* BrowserAddress::MakeWidget(QWidget* parent) {
  auto* address = new QWidget(parent);
  auto* layout = new QHBoxLayout(address);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel("Address:", address));
  box_ = new QComboBox(address);
  box_->setObjectName("BrowserAddressBox");
  box_->setEditable(true);
  box_->setMinimumWidth(300);
  layout->addWidget(box_);
  return address;
}

void BrowserAddress::ShowLocation() { box_->setEditText(QString::fromStdString(browser_.CurrentLocation())); }

void BrowserAddress::Navigate(const char* source, const std::string& prefix) {
  std::string address = box_->currentText().toStdString();
  if (!IsURL(address)) {
    address = prefix + address;
    std::clog << source << " - URL changed to: " << address << '\n';
  }
  browser_.Navigate(address);
  ShowLocation();
}

}  // namespace Morrowfell
