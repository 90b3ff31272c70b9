/*
 * Guards the cell grid against outside values: both functions report a refusal through their
 * return value and a warning.
 */
#include "scenes/battle/BattleField.h"

#include "engine/base/Log.h"

bool BattleField::accepts(int column, int row, const char* what) {
    if (contains(column, row)) return true;
    engine::warn("BattleField: refused the %s cell (%d, %d) outside the %d x %d field", what, column, row, kColumns,
                 kRows);
    return false;
}

bool BattleField::knockBackCell(int value, int& column, int& row) {
    if (value < 0 || value >= kCells) {
        engine::warn("BattleField: refused the knock-back value %d outside 0 to %d", value, kCells - 1);
        return false;
    }
    // Value 31 gives column 4 and row 3, since 31 = 3 * 9 + 4.
    column = value % kColumns;
    row = value / kColumns;
    return true;
}
