#include <platform/Clipboard.h>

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
    const unsigned char lead = utf8[i];
    char32_t code = 0;
    int extra = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      code = lead & 0x1F;
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      code = lead & 0x0F;
      extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      code = lead & 0x07;
      extra = 3;
    } else {
      return false;
    }
    if (i + extra >= utf8.size()) return false;  // truncated sequence
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = utf8[i + k];
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
    static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    if (code >= 0x10000) {
      code -= 0x10000;
      out += char16_t(0xD800 + (code >> 10));
      out += char16_t(0xDC00 + (code & 0x3FF));
    } else {
      out += char16_t(code);
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace Morrowfell
