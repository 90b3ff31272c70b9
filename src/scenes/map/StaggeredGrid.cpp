#include "scenes/map/StaggeredGrid.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

using engine::Point;

namespace {

Point wholePoint(long x, long y) { return Point(static_cast<float>(x), static_cast<float>(y)); }

}  // namespace

int StaggeredGrid::integerPart(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

int StaggeredGrid::roundHalfUp(double value) {
    const int whole = integerPart(value);
    return value - whole >= 0.5 && whole < INT_MAX ? whole + 1 : whole;
}

Point StaggeredGrid::getPixelPoint(int tileWidth, int tileHeight, int mapHeight, int column, int row) {
    const long shift = (row % 2 != 0) ? tileWidth : 0;
    const long x = static_cast<long>(tileWidth) * column + tileWidth / 2 + shift / 2;
    const long y = mapHeight - static_cast<long>(tileHeight) * (static_cast<long>(row) + 1) / 2;
    return wholePoint(x, y);
}

Point StaggeredGrid::getCellPoint(int tileWidth, int tileHeight, int px, int py) {
    if (tileWidth <= 0 || tileHeight <= 0) return Point();
    // Which half of its tile rectangle the point falls in decides between the
    // diamond centred in the rectangle and the shifted row above or below it.
    const long tw = tileWidth, th = tileHeight;
    const long q = px / tw;
    const long a = px - tw / 2;
    const long h1 = std::labs(th * (a - q * tw) / 2);
    const long p = py / th;
    const long b = py - th / 2;
    const long h2 = std::labs(tw * (b - p * th) / 2);

    long row, column;
    if (h1 + h2 > (tw * th) / 4) {
        row = (b / th) * 2 + 1;
        column = a / tw + 1;
    } else {
        row = p * 2;
        column = q;
    }
    return wholePoint(column - (row & 1), row);
}

Point StaggeredGrid::getLogicPoint(int column, int row) {
    const double c = column, r = row;
    return Point(static_cast<float>(std::floor(c - r * 0.5 + 0.5)), static_cast<float>(std::floor(c + r * 0.5 + 0.5)));
}

Point StaggeredGrid::getCellByLogic(double x, double y) {
    // A walking figure's point gathers rounding errors: a value within a hair of a
    // whole number counts as that number, so that a walk along a row or a column
    // never strays into the neighbouring one.
    auto settled = [](double value) {
        const double whole = std::round(value);
        return std::fabs(value - whole) < 1e-9 ? whole : value;
    };
    return wholePoint(integerPart(std::ceil(settled((x * 0.5 + y * 0.5) - 0.5))), integerPart(settled(y - x)));
}

Point StaggeredGrid::getWalkPixelPoint(int tileWidth, int tileHeight, int mapHeight, double x, double y) {
    return wholePoint(static_cast<long>(roundHalfUp((x + y + 1) * tileWidth)) / 2,
                      mapHeight - static_cast<long>(roundHalfUp((y - x + 1) * tileHeight)) / 2);
}

Point StaggeredGrid::getLogicOffset(int columns, int rows) {
    float minX = 0, minY = 0;
    for (const Point& corner : {getLogicPoint(0, 0), getLogicPoint(columns, 0), getLogicPoint(0, rows),
                                getLogicPoint(columns, rows)}) {
        minX = std::min(minX, corner.x);
        minY = std::min(minY, corner.y);
    }
    return Point(minX, minY);
}
