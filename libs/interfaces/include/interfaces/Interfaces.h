#pragma once

// Every class of the soil-structure interface library.
#include <interfaces/BS8002Interface.h>
#include <interfaces/CIRIA104Interface.h>
#include <interfaces/CIRIAC580Interface.h>
#include <interfaces/CP2Interface.h>
#include <interfaces/CustomInterfaceRatios.h>
#include <interfaces/CustomInterfaceValues.h>
#include <interfaces/Eurocode7Interface.h>
#include <interfaces/Geoguide1Interface.h>
#include <interfaces/InterfacesDLL.h>
#include <interfaces/PilingHandbookInterface.h>
#include <interfaces/SoilStructureInterface.h>
