#pragma once
// The page view inside the web pane: what the pane asks of it, and the view the program uses, a
// text browser that shows local pages, pictures and text files. Web addresses are handed to the
// desktop's own browser; nothing here reaches the network or runs a script.

#include <services/DesktopOpener.h>

#include <QTextBrowser>
#include <QUrl>

#include <functional>
#include <string>
#include <vector>

namespace Morrowfell {

class WebView {
 public:
  // Navigation flags as the pane passes them; they are kept, and "no history" replaces the current
  // entry of the history instead of adding one.
  enum Flags { no_history = 2, no_read_from_cache = 4, no_write_to_cache = 8 };
  typedef std::function<void(const std::string& url)> DocumentCompleteHandler;
  typedef std::function<void(const std::string& text)> StatusTextHandler;

  virtual ~WebView();

  virtual QWidget* Widget() = 0;
  virtual void Navigate(const std::string& address, int flags) = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual void Stop() = 0;
  // The address of the page shown; empty before the first page.
  virtual std::string LocationURL() const = 0;

  // Both arrive queued, after the call that caused them has returned.
  void SetDocumentCompleteHandler(DocumentCompleteHandler handler) { document_complete_ = std::move(handler); }
  void SetStatusTextHandler(StatusTextHandler handler) { status_text_ = std::move(handler); }

 protected:
  void NotifyDocumentComplete(const std::string& url) const;
  void NotifyStatusText(const std::string& text) const;

 private:
  DocumentCompleteHandler document_complete_;
  StatusTextHandler status_text_;
};

class TextBrowserView : public QTextBrowser, public WebView {
  Q_OBJECT
 public:
  explicit TextBrowserView(QWidget* parent = nullptr);

  QWidget* Widget() override { return this; }
  void Navigate(const std::string& address, int flags) override;
  void GoBack() override;
  void GoForward() override;
  void Stop() override {}
  std::string LocationURL() const override;

  // The pages visited, oldest first, and the index of the one shown (-1: none).
  const std::vector<QUrl>& History() const { return history_; }
  int HistoryIndex() const { return index_; }
  // The flags of the last navigation.
  int LastFlags() const { return last_flags_; }

 protected:
  // Only local files are read, relative to the page shown.
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  enum class Entry { replace, add };
  void Open(const QUrl& url, Entry entry);
  // Shows the local file; false (and a status text) when it cannot be read.
  bool Show(const QUrl& url);
  void FollowLink(const QUrl& link);

  QUrl shown_;
  std::vector<QUrl> history_;
  int index_ = -1;
  int last_flags_ = 0;
};

}  // namespace Morrowfell
