#include <shell/BrowserAddress.h>

#include <panes/TMfBrowser.h>

#include <platform/Platform.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <iostream>

namespace Morrowfell {

namespace {
// Takes Enter from the box's field before the field and the box both answer it: the field's
// "return pressed" comes twice for one press, once from the field and once from the box passing
// the key back to it.
class EnterKey : public QObject {
 public:
  EnterKey(QObject* parent, std::function<void()> command) : QObject(parent), command_(std::move(command)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        command_();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> command_;
};
}  // namespace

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

void BrowserAddress::OnEnter(std::function<void()> command) {
  box_->lineEdit()->installEventFilter(new EnterKey(box_, std::move(command)));
}

void BrowserAddress::ShowLocation() { box_->setEditText(QString::fromStdString(browser_.CurrentLocation())); }

void BrowserAddress::Navigate(const char* source, const std::string& prefix) {
  std::string address = box_->currentText().toStdString();
  if (!IsURL(address)) {
    address = prefix + address;
    std::clog << source << " - URL changed to: " << address << '\n';
  }
  Open(address);
}

void BrowserAddress::Open(const std::string& address) {
  browser_.Navigate(address);
  box_->setEditText(QString::fromStdString(address));
}

}  // namespace Morrowfell
