#pragma once
// Which way a walking map figure looks. Figures are drawn in five direction
// groups, from moving up to moving down; the side pictures face left and are
// mirrored (horizontal scale -1) for moves to the right.
//
// A step is given in logic coordinates (see StaggeredGrid); a step that lies
// within 22.5 degrees of one of the logic axes counts as straight along it.

struct FigureFacing {
    enum Direction { kUp = 0, kUpSide = 1, kSide = 2, kDownSide = 3, kDown = 4 };

    // The sine of 22.5 degrees.
    static constexpr double kStraightThreshold = 0.3826834323650898;

    Direction direction = kUp;
    // The figure's horizontal scale: +1 as drawn, -1 mirrored.
    int mirror = 1;

    // The facing for a step of (dx, dy), which must not be (0, 0).
    static FigureFacing toward(double dx, double dy);
};
