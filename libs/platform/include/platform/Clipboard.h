#pragma once
// Plain-text clipboard access through a backend the program installs (an in-memory one by default).

#include <platform/Module.h>

#include <memory>
#include <string>

namespace Morrowfell {

class ClipboardBackend {
 public:
  virtual ~ClipboardBackend();
  virtual bool Open(WindowHandle owner) = 0;
  virtual void Close() = 0;
  virtual bool SetText(const std::string& text, int format) = 0;
  virtual bool SetUnicodeText(const std::u16string& text) = 0;
};

// Keeps the last texts in memory; the default, and what tests read back.
class MemoryClipboardBackend : public ClipboardBackend {
 public:
  bool Open(WindowHandle owner) override;
  void Close() override;
  bool SetText(const std::string& text, int format) override;
  bool SetUnicodeText(const std::u16string& text) override;

  bool is_open = false;
  std::string text;
  int format = 0;
  std::u16string unicode_text;
};

class Clipboard {
 public:
  static constexpr int text_format = 1;
  static constexpr int oem_text_format = 7;

  // The clipboard is open for the object's lifetime.
  explicit Clipboard(WindowHandle owner);
  ~Clipboard();
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  // Format 1 (text) or 7 (OEM text); any other format gives false.
  bool SetClipboardText(const std::string& text, int format);
  // The UTF-8 text as Unicode; false when the text is not valid UTF-8 or the clipboard refuses it.
  bool SetClipboardUnicodeText(const std::string& utf8);

  static void SetBackend(std::shared_ptr<ClipboardBackend> backend);
  static std::shared_ptr<ClipboardBackend> Backend();

 private:
  std::shared_ptr<ClipboardBackend> backend_;
  bool open_ = false;
};

// UTF-8 to UTF-16; false when the bytes are not valid UTF-8.
bool DecodeUtf8(const std::string& utf8, std::u16string& out);

}  // namespace Morrowfell
