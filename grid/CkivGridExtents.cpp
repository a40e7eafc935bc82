/*
 * Keeps per-index extent values in a vector that stays unallocated while every entry equals the
 * default. Set allocates the vector at the first value that differs, Modify inserts or erases a
 * run of entries, Resize grows or shrinks the end, Move shifts one entry, and Reset returns to the
 * unallocated state. Out-of-range indices and oversize counts go to InvalidGridOp with a message.
 */
#include "CkivGridExtents.h"

#include <cstdint>

#include "CkivGridTypes.h"

using namespace kivGridMessages;

void TkivGridExtents::Set(int Index, int Value, int CellCount, int Default) {
    if (Index < 0 || Index >= CellCount) InvalidGridOp(SIndexOutOfRange);
    if (!FAssigned) {
        // Setting the default on an unallocated store changes nothing, so no memory is taken.
        if (Value == Default) return;
        if (CellCount > MaxEntries) InvalidGridOp(SGridTooLarge);
        FValues.assign(static_cast<std::size_t>(CellCount), Default);
        FAssigned = true;
    }
    FValues[Index] = Value;
}

void TkivGridExtents::Modify(int Index, int Amount, int Default) {
    if (Amount == 0) return;
    const int OldSize = Count();
    if (Index < 0 || Index > OldSize) InvalidGridOp(SIndexOutOfRange);
    // Uses 64-bit arithmetic so that Index - Amount and OldSize + Amount cannot overflow int. With
    // Count 5, Index 3 and Amount -3, the deletion would run past the end and is rejected.
    if (Amount < 0 && std::int64_t{Index} - Amount > OldSize) InvalidGridOp(STooManyDeleted);
    if (std::int64_t{OldSize} + Amount > MaxEntries) InvalidGridOp(SGridTooLarge);
    if (Amount > 0)
        FValues.insert(FValues.begin() + Index, static_cast<std::size_t>(Amount), Default);
    else
        FValues.erase(FValues.begin() + Index, FValues.begin() + Index - Amount);
    FAssigned = true;
}

void TkivGridExtents::Resize(int NewCount, int Default) {
    if (!FAssigned) return;
    // Entries go or come at the end.
    const int Amount = NewCount - Count();
    // Going from Count 10 to 7 erases entries 7 to 9; going from 7 to 10 inserts three defaults at
    // 7.
    Modify(Amount < 0 ? NewCount : Count(), Amount, Default);
}

void TkivGridExtents::Move(int FromIndex, int ToIndex) {
    if (!FAssigned) return;
    if (FromIndex < 0 || ToIndex < 0 || FromIndex >= Count() || ToIndex >= Count())
        InvalidGridOp(SIndexOutOfRange);
    const int Value = FValues[FromIndex];
    FValues.erase(FValues.begin() + FromIndex);
    // ToIndex counts in the shortened list: moving [a,b,c,d] from 0 to 2 gives [b,c,a,d].
    FValues.insert(FValues.begin() + ToIndex, Value);
}

void TkivGridExtents::Reset() {
    FValues.clear();
    // Releases the capacity as well, so an unassigned store holds no memory.
    FValues.shrink_to_fit();
    FAssigned = false;
}
