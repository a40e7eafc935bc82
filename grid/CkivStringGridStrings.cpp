/*
 * Maps item i of a row or column view onto a grid cell and forwards every read and write to the
 * grid's own cell methods. The sign of the key picks the axis: positive keys index columns of row
 * key minus one, negative keys index rows of column minus key minus one. Bulk writes are wrapped
 * in the grid's BeginUpdate and EndUpdate so the grid repaints once.
 */
#include "CkivStringGridStrings.h"

#include <algorithm>

#include "CkivStringGrid.h"

using namespace kivGridMessages;

int TkivStringGridStrings::Count() const {
    // A row view (positive key) has one item per column, a column view one per row.
    return FIndex > 0 ? FGrid->ColCount() : FGrid->RowCount();
}

QString TkivStringGridStrings::Get(int Index) const {
    return FGrid->Cells(CellCol(Index), CellRow(Index));
}

void TkivStringGridStrings::Put(int Index, const QString& S) {
    FGrid->SetCells(CellCol(Index), CellRow(Index), S);
}

void* TkivStringGridStrings::Objects(int Index) const {
    return FGrid->Objects(CellCol(Index), CellRow(Index));
}

void TkivStringGridStrings::PutObject(int Index, void* AObject) {
    FGrid->SetObjects(CellCol(Index), CellRow(Index), AObject);
}

int TkivStringGridStrings::Add(const QString& S) {
    for (int I = 0; I < Count(); ++I) {
        if (!Get(I).isEmpty()) continue;
        // An empty text is stored as one blank, so the cell counts as filled and a later Add moves
        // on to the next cell.
        Put(I, S.isEmpty() ? QStringLiteral(" ") : S);
        return I;
    }
    return -1;
}

void TkivStringGridStrings::Insert(int, const QString&) {
    InvalidGridOp(SCannotInsertDelete);
}

void TkivStringGridStrings::Delete(int) {
    InvalidGridOp(SCannotInsertDelete);
}

void TkivStringGridStrings::Clear() {
    BeginUpdate();
    for (int I = 0; I < Count(); ++I) {
        PutObject(I, nullptr);
        Put(I, QString());
    }
    EndUpdate();
}

void TkivStringGridStrings::Assign(const QStringList& Source) {
    BeginUpdate();
    const int N = std::min(static_cast<int>(Source.size()), Count());
    for (int I = 0; I < N; ++I) {
        Put(I, Source.at(I));
        // Objects of the written cells are cleared, since a plain string list carries none.
        PutObject(I, nullptr);
    }
    EndUpdate();
}

void TkivStringGridStrings::Assign(const TkivStringGridStrings& Source) {
    // Assigning a view to itself would only rewrite the same cells, so it returns at once.
    if (&Source == this) return;
    BeginUpdate();
    const int N = std::min(Source.Count(), Count());
    for (int I = 0; I < N; ++I) {
        Put(I, Source.Get(I));
        PutObject(I, Source.Objects(I));
    }
    EndUpdate();
}

QStringList TkivStringGridStrings::ToStringList() const {
    QStringList List;
    for (int I = 0; I < Count(); ++I)
        List.append(Get(I));
    return List;
}

void TkivStringGridStrings::BeginUpdate() {
    FGrid->BeginUpdate();
}

void TkivStringGridStrings::EndUpdate() {
    FGrid->EndUpdate();
}
