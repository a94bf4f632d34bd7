#include "records/table_columns.h"

TableColumns layOutTableColumns(int left, int right, const int (&widths)[TableColumnCount]) {
    int used = 0;
    for (int width : widths) used += width;
    TableColumns columns;
    columns.gap = (right - left - used) / (TableColumnCount - 1);
    int x = left + widths[RankColumn];
    columns.rankRight = x;
    columns.nameLeft = x + columns.gap;
    x = columns.nameLeft + widths[NameColumn] + columns.gap + widths[ScoreColumn];
    columns.scoreRight = x;
    x += columns.gap + widths[LevelColumn];
    columns.levelRight = x;
    // The date ends on the right edge, whatever rounding left over.
    columns.dateRight = right;
    return columns;
}
