/*
 * Sorts a step into eight sectors of 45 degrees, testing the four straight ones first so that the
 * sign tests after them see only diagonal steps.
 */
#include "scenes/map/FigureFacing.h"

#include <cmath>

FigureFacing FigureFacing::toward(double dx, double dy) {
    const double length = std::sqrt(dx * dx + dy * dy);
    const double t = kStraightThreshold;
    // On the screen a logic step (1, -1) goes up and (1, 1) to the right.
    if (dy < 0 && std::fabs(dx) / length < t) return {kUpSide, 1};
    // Step (3, -1): |dy| / length is 1 / 3.16 = 0.32, below 0.38, so it is straight along x.
    if (dx > 0 && std::fabs(dy) / length < t) return {kUpSide, -1};
    if (dy > 0 && std::fabs(dx) / length < t) return {kDownSide, -1};
    if (dx < 0 && std::fabs(dy) / length < t) return {kDownSide, 1};
    if (dx > 0 && dy < 0) return {kUp, 1};
    if (dx > 0 && dy > 0) return {kSide, -1};
    if (dx < 0 && dy > 0) return {kDown, 1};
    return {kSide, 1};
}
