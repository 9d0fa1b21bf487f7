#pragma once
// A postal address held as one text.

#include <string>
#include <vector>

namespace Morrowfell {

class Address {
 public:
  explicit Address(const std::string& text = "");

  // The text, line ends normalised to "\n".
  std::string str() const { return text_; }
  std::vector<std::string> Lines() const;

 private:
  std::string text_;
};

}  // namespace Morrowfell
