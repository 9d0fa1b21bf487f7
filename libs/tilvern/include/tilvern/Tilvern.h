#pragma once

// Every class of the earth-pressure library.
#include <tilvern/ActiveCoefficients.h>
#include <tilvern/AtRestCoefficients.h>
#include <tilvern/LimitingCoefficients.h>
#include <tilvern/PassiveCoefficients.h>
#include <tilvern/TilvernDLL.h>
