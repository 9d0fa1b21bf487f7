#include <platform/Clipboard.h>
#include <platform/Utf8.h>

#include <mutex>

namespace Morrowfell {

ClipboardBackend::~ClipboardBackend() = default;

bool MemoryClipboardBackend::Open(WindowHandle) {
  if (is_open) return false;
  is_open = true;
  return true;
}

void MemoryClipboardBackend::Close() { is_open = false; }

bool MemoryClipboardBackend::SetText(const std::string& value, int kind) {
  text = value;
  format = kind;
  return true;
}

bool MemoryClipboardBackend::SetUnicodeText(const std::u16string& value) {
  unicode_text = value;
  return true;
}

namespace {

std::mutex& BackendMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<ClipboardBackend>& CurrentBackend() {
  static std::shared_ptr<ClipboardBackend> backend = std::make_shared<MemoryClipboardBackend>();
  return backend;
}

}  // namespace

void Clipboard::SetBackend(std::shared_ptr<ClipboardBackend> backend) {
  std::lock_guard lock(BackendMutex());
  CurrentBackend() = backend ? std::move(backend) : std::make_shared<MemoryClipboardBackend>();
}

std::shared_ptr<ClipboardBackend> Clipboard::Backend() {
  std::lock_guard lock(BackendMutex());
  return CurrentBackend();
}

Clipboard::Clipboard(WindowHandle owner) : backend_(Backend()) { open_ = backend_->Open(owner); }

Clipboard::~Clipboard() {
  if (open_) backend_->Close();
}

bool Clipboard::SetClipboardText(const std::string& text, int format) {
  if (!open_ || (format != text_format && format != oem_text_format)) return false;
  return backend_->SetText(text, format);
}

bool Clipboard::SetClipboardUnicodeText(const std::string& utf8) {
  std::u16string text;
  if (!open_ || !DecodeUtf8(utf8, text)) return false;
  return backend_->SetUnicodeText(text);
}

bool DecodeUtf8(const std::string& utf8, std::u16string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character c = DecodeUtf8Character(std::string_view(utf8).substr(i));
    if (c.size == 0) return false;
    if (c.code >= 0x10000) {
      const char32_t code = c.code - 0x10000;
      out += char16_t(0xD800 + (code >> 10));
      out += char16_t(0xDC00 + (code & 0x3FF));
    } else {
      out += char16_t(c.code);
    }
    i += c.size;
  }
  return true;
}

}  // namespace Morrowfell
