#pragma once
// Where the records table's five columns stand: rank (right-aligned), name
// (left-aligned), score, level and date (right-aligned), spread so that the
// room left over is shared out evenly between the columns.
//
// On a 320-pixel screen the widest names a game can enter (eight W's) leave
// no room for the full date, so such a page shows its dates without the
// year, or no dates at all: the date matters least. Where even that is too
// little (scores no game reaches, from a file edited by hand) the name column
// gets the room that is left, and a longer name is cut there rather than
// written over the score.

enum TableColumn { RankColumn, NameColumn, ScoreColumn, LevelColumn, DateColumn, TableColumnCount };

enum class DateForm { Full, NoYear, None };

struct TableColumns {
    int rankRight = 0, nameLeft = 0, nameRight = 0, scoreRight = 0, levelRight = 0, dateRight = 0;
    // The room between one column's text and the next one's, at its narrowest.
    int gap = 0;
    DateForm dates = DateForm::Full;
};

// The columns between left and right (screen pixels), each as wide as its
// widest text in widths (the date column as noYearWidth when its year is left
// out), at least minGap apart when the room allows.
TableColumns layOutTableColumns(int left, int right, const int (&widths)[TableColumnCount], int noYearWidth,
                                int minGap);
