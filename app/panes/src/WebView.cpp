/*
 * Shows local files in a Qt text browser with a back and forward history of its own, and sends web
 * addresses to the desktop instead. Navigate and FollowLink both end in Open, which decides by
 * scheme, lets Show load a local file and then updates the history. GoBack and GoForward call Show
 * directly and move the position only if it succeeds. Status texts and completion notices are
 * queued, so listeners hear them after the call that caused them has returned to the event loop.
 */
#include <panes/WebView.h>

#include <services/DesktopOpener.h>
#include <tavui/TavUIDLL.h>

#include <QFile>
#include <QStringDecoder>

namespace Morrowfell {

WebView::~WebView() = default;

void WebView::NotifyDocumentComplete(const std::string& url) const {
  if (document_complete_) document_complete_(url);
}

void WebView::NotifyStatusText(const std::string& text) const {
  if (status_text_) status_text_(text);
}

namespace {

// The text from the last "." of the file name, in lower case; empty without one.
QString Extension(const QUrl& url) {
  const QString name = url.fileName();
  const auto dot = name.lastIndexOf('.');
  return dot < 0 ? QString() : name.mid(dot).toLower();
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

bool IsWebScheme(const QString& scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ftp" || scheme == "mailto";
}

}  // namespace

TextBrowserView::TextBrowserView(QWidget* parent) : QTextBrowser(parent) {
  setObjectName("WebBrowser");
  // Links are followed here, so that they enter this view's own history.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { FollowLink(link); });
}

std::string TextBrowserView::LocationURL() const {
  return index_ < 0 ? std::string() : history_[static_cast<std::size_t>(index_)].toString().toStdString();
}

void TextBrowserView::Navigate(const std::string& address, int flags) {
  last_flags_ = flags;
  const QUrl url = AddressToUrl(address);
  // With no_history the new page takes the place of the current entry, and entries ahead of it
  // stay.
  Open(url, (flags & no_history) != 0 ? Entry::replace : Entry::add);
}

void TextBrowserView::FollowLink(const QUrl& link) {
  const QUrl current = index_ < 0 ? QUrl() : history_[static_cast<std::size_t>(index_)];
  const QUrl url = link.isRelative() ? current.resolved(link) : link;
  // A link to another place in the current page only scrolls: from page.html#a to #b nothing is
  // reloaded, no history entry is made and no completion is reported.
  if (!link.fragment().isEmpty() && url.adjusted(QUrl::RemoveFragment) == current.adjusted(QUrl::RemoveFragment)) {
    scrollToAnchor(link.fragment());
    return;
  }
  Open(url, Entry::add);
}

// The history changes only after a page has been shown. Addresses given to the desktop,
// unsupported schemes and files that do not open return early and leave it as it was.
void TextBrowserView::Open(const QUrl& url, Entry entry) {
  if (IsWebScheme(url.scheme())) {
    const bool opened = OpenUrlOnDesktop(url);
    const QString text = opened ? QString("Opened in the desktop's web browser: %1").arg(url.toString())
                                : QString("The desktop could not open %1").arg(url.toString());
    // The text is captured by value because this function's local is gone by the time the queued
    // call runs.
    QMetaObject::invokeMethod(
        this, [this, text] { NotifyStatusText(text.toStdString()); }, Qt::QueuedConnection);
    return;
  }
  if (url.scheme() == "about" && url.path() == "blank") {
    clear();
    shown_ = url;
  } else if (!url.isLocalFile()) {
    const QString text = QString("This address cannot be shown here: %1").arg(url.toString());
    QMetaObject::invokeMethod(
        this, [this, text] { NotifyStatusText(text.toStdString()); }, Qt::QueuedConnection);
    return;
  } else if (!Show(url)) {
    return;
  }
  switch (entry) {
    case Entry::replace:
      // Without a current entry there is nothing to replace, so the first page is added.
      if (index_ < 0) {
        history_.push_back(url);
        index_ = 0;
      } else {
        history_[static_cast<std::size_t>(index_)] = url;
      }
      break;
    case Entry::add:
      // Entries ahead of the current one are dropped: with five entries and index_ 2, three are
      // kept, the new one makes four and index_ becomes 3. At index_ -1 this empties the list
      // first.
      history_.resize(static_cast<std::size_t>(index_ + 1));
      history_.push_back(url);
      index_ = static_cast<int>(history_.size()) - 1;
      break;
  }
  const std::string loaded = url.toString().toStdString();
  QMetaObject::invokeMethod(
      this, [this, loaded] { NotifyDocumentComplete(loaded); }, Qt::QueuedConnection);
}

// Returns false only if the file cannot be opened; the page and shown_ are then untouched and a
// status text is queued. It never touches the history, which is left to the callers.
bool TextBrowserView::Show(const QUrl& url) {
  const QString path = url.toLocalFile();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::string text = TavUIDLL::Instance().LoadString(10042);
    const std::string tag = "<File/>";
    const auto at = text.find(tag);
    if (at != std::string::npos) text.replace(at, tag.size(), path.toStdString());
    QMetaObject::invokeMethod(
        this, [this, text] { NotifyStatusText(text); }, Qt::QueuedConnection);
    return false;
  }
  const QString extension = Extension(url);
  // Relative links and style sheets of the page resolve against it from here on.
  shown_ = url;
  if (extension == ".html" || extension == ".htm") {
    const QByteArray data = file.readAll();
    // The page's own declaration of its encoding decides; UTF-8 is used when that gives no usable
    // decoder.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString html = decoder.decode(data);
    document()->setBaseUrl(url);
    setHtml(html);
  } else if (extension == ".svg" || extension == ".png" || extension == ".jpg" || extension == ".jpeg" ||
             extension == ".gif" || extension == ".bmp") {
    document()->setBaseUrl(url);
    // The image is wrapped in a small page and comes in through loadResource. Escaping after the
    // URL encoding keeps characters such as "&" from being read as markup in the attribute.
    setHtml(QString("<html><body><img src=\"%1\"></body></html>").arg(Escaped(url.toString(QUrl::FullyEncoded))));
  } else if (extension == ".dwf") {
    document()->setBaseUrl(url);
    setHtml(QString("<html><body><h3>This drawing cannot be displayed</h3><p>The browser cannot display "
                    "drawings in Design Web Format: %1</p></body></html>")
                .arg(Escaped(path)));
  } else {
    const QByteArray data = file.readAll();
    document()->setBaseUrl(url);
    setPlainText(QString::fromUtf8(data));
  }
  // The anchor can be found only once the content is set, so this comes last.
  if (!url.fragment().isEmpty()) scrollToAnchor(url.fragment());
  return true;
}

void TextBrowserView::GoBack() {
  if (index_ <= 0) return;
  const QUrl url = history_[static_cast<std::size_t>(index_ - 1)];
  if (!Show(url)) return;
  --index_;
  const std::string loaded = url.toString().toStdString();
  QMetaObject::invokeMethod(
      this, [this, loaded] { NotifyDocumentComplete(loaded); }, Qt::QueuedConnection);
}

void TextBrowserView::GoForward() {
  if (index_ < 0 || index_ + 1 >= static_cast<int>(history_.size())) return;
  const QUrl url = history_[static_cast<std::size_t>(index_ + 1)];
  if (!Show(url)) return;
  ++index_;
  const std::string loaded = url.toString().toStdString();
  QMetaObject::invokeMethod(
      this, [this, loaded] { NotifyDocumentComplete(loaded); }, Qt::QueuedConnection);
}

QVariant TextBrowserView::loadResource(int type, const QUrl& name) {
  // This relies on Show setting shown_ before the content, or a page's relative images would be
  // looked up beside the previous page.
  const QUrl url = name.isRelative() ? shown_.resolved(name) : name;
  // Anything but a local file gives an empty result, without asking the base class.
  if (!url.isLocalFile()) return {};
  QFile file(url.toLocalFile());
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  if (type == QTextDocument::StyleSheetResource) return QString::fromUtf8(data);
  return data;
}

}  // namespace Morrowfell
