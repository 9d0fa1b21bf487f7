/*
 * Writes a file and words the message about the outcome. SaveFile turns an exception into its text
 * and returns an empty string on success; NotSavedText can then put that text into its message as
 * the reason.
 */
#include <services/SavedFiles.h>

#include <services/TagReplacement.h>

#include <morrowfell/MorrowfellDLL.h>
#include <platform/SafeFile.h>

#include <exception>

namespace Morrowfell {

std::string SaveFile(const std::filesystem::path& path, std::string_view data) {
  try {
    WriteFileSafely(path, data);
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

std::string SavedText(const std::string& path) {
  std::string text = MorrowfellDLL::Instance().LoadString(1656);
  SubstituteTag(text, "<Path/>", path);
  return text;
}

std::string NotSavedText(const std::string& path, const std::string& reason) {
  std::string text = MorrowfellDLL::Instance().LoadString(1657);
  SubstituteTag(text, "<Path/>", path);
  SubstituteTag(text, "<Error/>", reason);
  return text;
}

}  // namespace Morrowfell
