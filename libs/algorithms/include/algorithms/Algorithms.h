#pragma once

// Every class of the algorithms library.
#include <algorithms/Algorithm.h>
#include <algorithms/AlgorithmsDLL.h>
#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BearingCoefficient.h>
#include <algorithms/BetaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/MinimumActivePressure.h>
#include <algorithms/MinimumSurcharge.h>
#include <algorithms/OptionAlgorithm.h>
#include <algorithms/PassivePressureMethod.h>
#include <algorithms/ReesePYCurve.h>
#include <algorithms/ResidualAdhesionRatio.h>
#include <algorithms/Scour.h>
#include <algorithms/Shrinkage.h>
#include <algorithms/SoftenedFormation.h>
#include <algorithms/StressLimit.h>
#include <algorithms/TensionCrack.h>
#include <algorithms/UnplannedExcavation.h>
#include <algorithms/WallAdhesion.h>
#include <algorithms/WallFriction.h>
#include <algorithms/WesselinkPYCurve.h>
