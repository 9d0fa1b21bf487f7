#pragma once

// Every class of the bearing-capacity library.
#include <quorvane/APIRP2ABearingCapacityFactors.h>
#include <quorvane/BearingCapacityAlgorithm.h>
#include <quorvane/BearingCapacityFactors.h>
#include <quorvane/BerezantzevBearingCapacityFactors.h>
#include <quorvane/BrinchHansenBearingCapacityFactors.h>
#include <quorvane/CustomBearingCapacityFactors.h>
#include <quorvane/Eurocode7BearingCapacityFactors.h>
#include <quorvane/MeyerhofBearingCapacityFactors.h>
#include <quorvane/QuorvaneDLL.h>
#include <quorvane/TerzaghiBearingCapacityFactors.h>
#include <quorvane/VesicBearingCapacityFactors.h>
