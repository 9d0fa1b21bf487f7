#pragma once

// The fields of man-made materials shared by concretes, steels and the grade files.

#include <materials/ManMadeMaterial.h>
#include <morrowfell/Units.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

inline void WriteManMade(Writer& writer, const ManMadeMaterial& material) {
  writer.AddQuantity("ManMadeMaterial.massDensity", material.MassDensity(), SIUnits::kg_per_m3);
  writer.AddQuantity("ManMadeMaterial.youngsModulus", material.YoungsModulus(), SIUnits::Pa);
  writer.AddQuantity("ManMadeMaterial.poissonsRatio", material.PoissonsRatio());
}

inline void ReadManMade(const Reader& reader, ManMadeMaterial& material) {
  Quantity<1, -3, 0> density;
  if (reader.TrySelectQuantity("ManMadeMaterial.massDensity", density)) material.SetMassDensity(density);
  // Young's modulus is held as a shear modulus for the current Poisson's ratio: the ratio first.
  Quantity<0, 0, 0> ratio;
  if (reader.TrySelectQuantity("ManMadeMaterial.poissonsRatio", ratio)) material.SetPoissonsRatio(ratio);
  Quantity<1, -1, -2> modulus;
  if (reader.TrySelectQuantity("ManMadeMaterial.youngsModulus", modulus)) material.SetYoungsModulus(modulus);
}

}  // namespace Morrowfell::XML
