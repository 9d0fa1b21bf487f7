#pragma once

// Declared with the other stress limits.
#include <algorithms/StressLimit.h>
