/*
 * Two-level sparse array of pointers: an index splits into a section number (Index >> secShift)
 * and a slot (Index & indexMask), and only sections holding a non-null item are allocated. Get and
 * Put share a one-entry cache of the last index touched, and Put keeps FHighBound and the
 * directory trimmed to the highest stored item. TSparseList adds a negative-index check and a
 * Count, and builds Insert, Delete and Move from single-slot Get/Put shifts.
 */
#include "CkivSparseList.h"

#include <string>

void SparseListError(int Index) {
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}

// SPASmall: 16 slots per section, so index 37 is section 2, slot 5; SPALarge: 256 slots.
TSparsePointerArray::TSparsePointerArray(TSPAQuantum Quantum)
    : indexMask(Quantum == SPASmall ? 15 : 255), secShift(Quantum == SPASmall ? 4 : 8),
      FSectionSize(Quantum == SPASmall ? 16 : 256) {}

void* TSparsePointerArray::Get(int Index) const {
    // The cache is mutable so a const Get can refresh it; Put and Clear keep it in step.
    if (Index == cachedIndex) return cachedValue;
    const int Section = Index >> secShift;
    void* Value = nullptr;
    if (Section < slotsInDir && secDir[Section]) Value = secDir[Section][Index & indexMask];
    cachedIndex = Index;
    cachedValue = Value;
    return Value;
}

void TSparsePointerArray::Put(int Index, void* Item) {
    const int Section = Index >> secShift;
    const bool Present = Section < slotsInDir && secDir[Section];
    // Storing nullptr where no section exists changes nothing and allocates nothing.
    if (!Item && !Present) return;
    if (!Present) {
        if (Section >= slotsInDir) {
            secDir.resize(static_cast<std::size_t>(Section) + 1);
            slotsInDir = Section + 1;
        }
        secDir[Section] = std::make_unique<void*[]>(FSectionSize); // zero-filled
    }
    secDir[Section][Index & indexMask] = Item;
    cachedIndex = Index;
    cachedValue = Item;
    if (Item) {
        if (Index > FHighBound) FHighBound = Index;
        return;
    }
    // Clearing the last non-null slot of a section frees the whole section.
    if (SectionEmpty(Section)) secDir[Section].reset();
    if (Index == FHighBound) ResetHighBound(Index);
}

bool TSparsePointerArray::SectionEmpty(int Section) const {
    for (int Slot = 0; Slot < FSectionSize; ++Slot)
        if (secDir[Section][Slot]) return false;
    return true;
}

// Scans downward from From's section, last slot first, and shrinks the directory to end at the
// section holding the new highest item. With small sections holding 3 and 40, clearing 40 gives
// HighBound 3 and one directory slot; with nothing left, everything is cleared.
void TSparsePointerArray::ResetHighBound(int From) {
    for (int Section = From >> secShift; Section >= 0; --Section) {
        if (!secDir[Section]) continue;
        for (int Slot = FSectionSize - 1; Slot >= 0; --Slot)
            if (secDir[Section][Slot]) {
                FHighBound = (Section << secShift) + Slot;
                slotsInDir = Section + 1;
                secDir.resize(static_cast<std::size_t>(slotsInDir));
                return;
            }
    }
    Clear();
}

void TSparsePointerArray::Clear() {
    secDir.clear();
    slotsInDir = 0;
    FHighBound = -1;
    cachedIndex = -1;
    cachedValue = nullptr;
}

int TSparsePointerArray::ForAll(const TSPAVisitor& Visitor) const {
    for (int Section = 0; Section < slotsInDir; ++Section) {
        if (!secDir[Section]) continue;
        for (int Slot = 0; Slot < FSectionSize; ++Slot) {
            void* Item = secDir[Section][Slot];
            if (!Item) continue;
            if (const int Result = Visitor((Section << secShift) + Slot, Item)) return Result;
        }
    }
    return 0;
}

int TSparsePointerArray::SectionCount() const {
    int Count = 0;
    for (const auto& Section : secDir)
        if (Section) ++Count;
    return Count;
}

void* TSparseList::Get(int Index) const {
    if (Index < 0) SparseListError(Index);
    return FList.Get(Index);
}

void TSparseList::Put(int Index, void* Item) {
    if (Index < 0) SparseListError(Index);
    FList.Put(Index, Item);
    // Count follows the highest stored item, so storing nullptr at the top index can shrink Count
    // by more than one.
    FCount = FList.HighBound() + 1;
}

void TSparseList::Insert(int Index, void* Item) {
    if (Index < 0) SparseListError(Index);
    // Copies from the top down so no item is overwritten before it moves; Insert(5, p) on Count 3
    // leaves Count 6.
    for (int I = FCount; I > Index; --I)
        FList.Put(I, FList.Get(I - 1));
    FList.Put(Index, Item);
    if (Index > FCount) FCount = Index;
    ++FCount;
}

void TSparseList::Delete(int Index) {
    if (Index < 0 || Index >= FCount) return;
    for (int I = Index; I < FCount - 1; ++I)
        FList.Put(I, FList.Get(I + 1));
    // Nulling the old last slot lets its section be freed when empty.
    FList.Put(FCount - 1, nullptr);
    --FCount;
}

void TSparseList::Exchange(int Index1, int Index2) {
    void* Temp = Get(Index1);
    Put(Index1, Get(Index2));
    Put(Index2, Temp);
}

void TSparseList::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    void* Item = Get(CurIndex);
    Delete(CurIndex);
    Insert(NewIndex, Item);
}

void TSparseList::Clear() {
    FList.Clear();
    FCount = 0;
}
