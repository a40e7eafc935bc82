#pragma once
// A demo window with two grids: a sortable, editable table of many rows (gradient headings that
// light up under the mouse, sizing and moving of columns, sorting on a heading click) and a
// small state-point table with merged headings, a custom fixed row and coloured blanks.
#include <QWidget>

class TkivSortStringGrid;

struct TGridDemo {
    QWidget* Window = nullptr;
    TkivSortStringGrid* Table = nullptr;
    TkivSortStringGrid* States = nullptr;
};

// Builds the demo window (not shown); the caller owns Window.
TGridDemo BuildGridDemo();
