#pragma once
// The three coordinate systems of a field or city map and the conversions between
// them. Cells (column, row), both from 0, form a staggered grid of diamonds: row 0
// at the top, every odd row shifted right by half a cell. Pixels are the map
// layer's node space, y growing upwards from the bottom of a map `mapHeight`
// pixels high. Logic points are the square system that walking is planned in:
// the eight neighbours of a logic point are one step away.
//
// Every result holds whole numbers; the points are the engine's so that callers
// hand them on to nodes and paths as they are.

#include "engine/base/Geometry.h"

class StaggeredGrid {
public:
    // The pixel centre of cell (column, row), in integer arithmetic.
    static engine::Point getPixelPoint(int tileWidth, int tileHeight, int mapHeight, int column, int row);
    // The cell under a pixel point whose `py` is counted downwards from the top of
    // the map (map height minus the node-space y), in integer arithmetic that
    // truncates toward zero. Points off the map give cells off the map.
    static engine::Point getCellPoint(int tileWidth, int tileHeight, int px, int py);
    // The logic point of cell (column, row).
    static engine::Point getLogicPoint(int column, int row);
    // The cell of a logic point (which may lie between whole points while a figure
    // walks). Sums within a hair of a whole number count as that number.
    static engine::Point getCellByLogic(double x, double y);
    // Where a figure standing or walking at logic point (x, y) is drawn: the
    // doubled pixel coordinates, rounded half up, halved in integer arithmetic, so
    // that a whole logic point lands on its cell's pixel centre.
    static engine::Point getWalkPixelPoint(int tileWidth, int tileHeight, int mapHeight, double x, double y);

    // The smallest logic x and y over the corner cells (0, 0), (columns, 0),
    // (0, rows) and (columns, rows), and 0: where a map's path-search grid starts.
    static engine::Point getLogicOffset(int columns, int rows);

    // The integer part of a coordinate, held inside the range of int (a NaN counts
    // 0), so that a point from outside never makes an undefined conversion.
    static int integerPart(double value);
    // The integer part plus one when what is left over is at least one half (so
    // -2.7 gives -2): how walking rounds a logic coordinate to a whole one.
    static int roundHalfUp(double value);

    StaggeredGrid() = delete;
};
