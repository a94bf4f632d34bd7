#include "records/table_columns.h"

#include <algorithm>

TableColumns layOutTableColumns(int left, int right, const int (&givenWidths)[TableColumnCount], int noYearWidth,
                                int minGap) {
    int widths[TableColumnCount];
    std::copy(givenWidths, givenWidths + TableColumnCount, widths);
    TableColumns columns;
    int gaps = 0, spare = 0;
    for (DateForm form : {DateForm::Full, DateForm::NoYear, DateForm::None}) {
        columns.dates = form;
        widths[DateColumn] = form == DateForm::Full ? givenWidths[DateColumn] : form == DateForm::NoYear ? noYearWidth : 0;
        gaps = form == DateForm::None ? TableColumnCount - 2 : TableColumnCount - 1;
        int used = 0;
        for (int width : widths) used += width;
        spare = right - left - used;
        if (spare >= minGap * gaps) break;
    }
    if (spare < minGap * gaps) {
        const int cut = std::min(widths[NameColumn], minGap * gaps - spare);
        widths[NameColumn] -= cut;
        spare += cut;
    }
    columns.gap = spare / gaps;
    int x = left + widths[RankColumn];
    columns.rankRight = x;
    columns.nameLeft = x + columns.gap;
    columns.nameRight = columns.nameLeft + widths[NameColumn];
    x = columns.nameRight + columns.gap + widths[ScoreColumn];
    columns.scoreRight = x;
    x += columns.gap + widths[LevelColumn];
    // The last column ends on the right edge, whatever rounding left over.
    columns.levelRight = columns.dates == DateForm::None ? right : x;
    columns.dateRight = right;
    return columns;
}
