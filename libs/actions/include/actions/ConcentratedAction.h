#pragma once

#include <actions/DirectAction.h>

namespace Morrowfell {

// A force or moment at a point (not a surcharge): the family the tree and the report group.
class ConcentratedAction : public DirectAction {
 public:
  ConcentratedAction(const std::string& name, const std::string& notes);
  ConcentratedAction(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                     const Variability& v, const std::string& notes);

  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;
};

}  // namespace Morrowfell
