#pragma once
// A string-list view of one row or one column of a string grid. A row view counts ColCount
// items, a column view RowCount; item i is the cell of that column or row.
#include <QString>
#include <QStringList>

class TkivStringGrid;

class TkivStringGridStrings {
public:
    // Index r + 1 views row r, -(c + 1) views column c.
    TkivStringGridStrings(TkivStringGrid* AGrid, int AIndex) : FGrid(AGrid), FIndex(AIndex) {}

    int Count() const;
    QString Get(int Index) const;
    void Put(int Index, const QString& S);
    void* Objects(int Index) const;
    void PutObject(int Index, void* AObject);
    // Writes into the first empty cell (an empty text as one blank) and returns its index; -1
    // when no cell is empty.
    int Add(const QString& S);
    // A view cannot change the grid's shape: both raise EkivInvalidGridOperation.
    [[noreturn]] void Insert(int Index, const QString& S);
    [[noreturn]] void Delete(int Index);
    // Empties every cell of the view.
    void Clear();
    // Copies min(source count, Count) strings (and objects) with one repaint at the end.
    void Assign(const QStringList& Source);
    void Assign(const TkivStringGridStrings& Source);
    QStringList ToStringList() const;
    void BeginUpdate();
    void EndUpdate();

private:
    int CellCol(int Index) const { return FIndex > 0 ? Index : -FIndex - 1; }
    int CellRow(int Index) const { return FIndex > 0 ? FIndex - 1 : Index; }

    TkivStringGrid* FGrid;
    int FIndex;
};
