#pragma once
// The battle field's cell grid: 9 columns (x, 0 to 8) by 7 rows (y, 0 to 6).
//
// Cells come from battle reports (fighter places, move targets, knock-back values)
// and are outside data: a cell is used only when it lies on the field; any other
// is refused, with a log line, before it reaches the occupancy grid or the path
// finder.

class BattleField {
public:
    BattleField() = delete;

    static constexpr int kColumns = 9;
    static constexpr int kRows = 7;
    static constexpr int kCells = kColumns * kRows;

    static bool contains(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
    // As contains; a cell outside is refused with a log line naming `what` (such as
    // "move target").
    static bool accepts(int column, int row, const char* what);
    // The cell that a knock-back value names: column value mod 9, row value / 9.
    // False, with a log line and the cell untouched, for a value outside 0 to 62.
    static bool knockBackCell(int value, int& column, int& row);
};
