// Rounding to whole numbers as the layout, the options dialog and the settings file want it.
#pragma once

#include <cmath>
#include <cstdint>

// The nearest whole number, a half going to the even neighbour (22.5 gives 22, 23.5 gives 24).
inline int64_t roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even.
    return static_cast<int64_t>(std::nearbyint(value));
}
