#pragma once

#include <morrowfell/BaseDocument.h>
#include <morrowfell/Quantity.h>

#include <utility>

namespace Morrowfell {

// A document of engineering items with the level of its site datum.
class EngineeringDocument : public virtual BaseDocument {
 public:
  using Length = Quantity<0, 1, 0>;

  EngineeringDocument();
  // Copies the datum; the virtual base is copied by the most-derived class.
  EngineeringDocument(const EngineeringDocument& other);
  ~EngineeringDocument() override;

  Length SiteDatum() const;
  // Refuses a level outside SiteDatumLimits() with an OutOfRangeError; sets the document modified.
  void SetSiteDatum(const Length& level);
  static std::pair<Length, Length> SiteDatumLimits();

  // Swaps the BaseDocument part and the datum.
  void Swap(EngineeringDocument& other);

 private:
  Length datum_;
};

}  // namespace Morrowfell
