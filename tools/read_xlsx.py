#!/usr/bin/env python3
"""Prints what a spreadsheet program would show of one sheet of an .xlsx workbook (the first
unless a number from 0 is given), as JSON.

Read with openpyxl, independently of the library that wrote the file (call /usr/bin/python3,
whose openpyxl is Debian's python3-openpyxl):

    read_xlsx.py <workbook.xlsx> [sheet]

{"cells": {"A1": {"value": 1.5, "type": "n", "bold": false, "italic": false,
                  "fill": "C0C0C0" or null, "format": "0.00", "align": "center" or null}, ...},
 "merged": ["A2:C2", ...], "freeze": "B2" or null, "active": "B2",
 "widths": {"A": 10.5, ...}, "sheets": 1, "title": "Sheet1"}
"""

import json
import sys

import openpyxl
from openpyxl.cell.cell import MergedCell


def fill_of(cell):
    fill = cell.fill
    if fill is None or fill.fill_type != "solid":
        return None
    rgb = fill.fgColor.rgb if fill.fgColor is not None else None
    return rgb[-6:].upper() if isinstance(rgb, str) else None


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    sheet = book.worksheets[int(sys.argv[2]) if len(sys.argv) > 2 else 0]
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            if isinstance(cell, MergedCell):
                continue  # the covered cells of a merged range
            filled = fill_of(cell)
            if cell.value is None and filled is None:
                continue
            cells[cell.coordinate] = {
                "value": cell.value,
                "type": cell.data_type,
                "bold": bool(cell.font.b),
                "italic": bool(cell.font.i),
                "fill": filled,
                "format": cell.number_format,
                "align": cell.alignment.horizontal,
            }
    widths = {letter: dim.width for letter, dim in sheet.column_dimensions.items()
              if dim.customWidth}
    selection = sheet.sheet_view.selection
    print(json.dumps({
        "cells": cells,
        "merged": [str(r) for r in sheet.merged_cells.ranges],
        "freeze": sheet.freeze_panes,
        "active": selection[-1].activeCell if selection else None,
        "widths": widths,
        "sheets": len(book.worksheets),
        "title": sheet.title,
    }))


if __name__ == "__main__":
    main()
