#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// Scour depths at a foundation in water: the general (global) scour is site-specific and always the
// custom value; the local scour is user-defined (option 0) or after Breusers, Nicollet and Shen (1977)
// (option 1), 1.5·b·tanh(h/b) for a structure of width b in water of depth h.
class Scour : public ItemOf<Scour, OptionAlgorithm, OptionAlgorithm, Algorithm> {
 public:
  Scour(const std::string& name, const std::string& notes);
  Scour(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  Length GlobalDepth(const Length& waterDepth) const;
  Length LocalDepth(const Length& waterDepth) const;

  Length Width() const;
  // 0 < b <= 100 m.
  void SetWidth(const Length& width);
  bool IsValidWidth(const Length& width) const;

  Length CustomGlobalDepth() const;
  Length CustomLocalDepth() const;
  // 0 <= d <= 50 m; switch to the user-defined option.
  void SetCustomGlobalDepth(const Length& depth);
  void SetCustomLocalDepth(const Length& depth);
  bool IsValidCustomGlobalDepth(const Length& depth) const;
  bool IsValidCustomLocalDepth(const Length& depth) const;

 private:
  Length width_;
  Length custom_global_;
  Length custom_local_;
};

}  // namespace Morrowfell
