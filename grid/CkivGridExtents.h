#pragma once
// Per-index column widths, row heights or tab stops. The array exists only once one entry
// differs from the default, so a grid with uniform cells stores nothing per index.
#include <vector>

class TkivGridExtents {
public:
    // Largest number of entries an array may hold.
    static constexpr int MaxEntries = 134'217'725;

    bool Assigned() const { return FAssigned; }
    int Count() const { return static_cast<int>(FValues.size()); }

    // The value at Index, or Default where nothing is stored.
    int Get(int Index, int Default) const {
        return (Index >= 0 && Index < Count()) ? FValues[Index] : Default;
    }
    // Stores Value at Index (0 <= Index < CellCount), creating the array on the first entry that
    // departs from Default.
    void Set(int Index, int Value, int CellCount, int Default);
    // Inserts (Amount > 0) or removes (Amount < 0) entries at Index; new entries get Default.
    void Modify(int Index, int Amount, int Default);
    // Grows or shrinks an existing array to NewCount entries.
    void Resize(int NewCount, int Default);
    // Moves entry FromIndex to ToIndex, shifting the entries between.
    void Move(int FromIndex, int ToIndex);
    // Forgets every entry.
    void Reset();

private:
    bool FAssigned = false;
    std::vector<int> FValues;
};
