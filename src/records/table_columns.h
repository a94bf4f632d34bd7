#pragma once
// Where the records table's five columns stand: rank (right-aligned), name
// (left-aligned), score, level and date (right-aligned), spread so that the
// room left over is shared out evenly between the columns.

enum TableColumn { RankColumn, NameColumn, ScoreColumn, LevelColumn, DateColumn, TableColumnCount };

struct TableColumns {
    int rankRight = 0, nameLeft = 0, scoreRight = 0, levelRight = 0, dateRight = 0;
    // The room between one column's text and the next one's, at its narrowest.
    int gap = 0;
};

// The columns between left and right (screen pixels), each as wide as its
// widest text in widths.
TableColumns layOutTableColumns(int left, int right, const int (&widths)[TableColumnCount]);
