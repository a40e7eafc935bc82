#pragma once
// Sparse storage of pointers by index: sections of 16 or 256 slots are allocated only where
// something is stored, so a huge index range with few entries costs little.
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class EListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises EListError "List index out of bounds (Index)".
[[noreturn]] void SparseListError(int Index);

enum TSPAQuantum { SPASmall, SPALarge };

// Visits a stored item; a non-zero result stops the walk and is returned by ForAll.
using TSPAVisitor = std::function<int(int Index, void* Item)>;

class TSparsePointerArray {
public:
    explicit TSparsePointerArray(TSPAQuantum Quantum);

    void* Get(int Index) const;
    // Storing nullptr frees the slot (and its section once empty).
    void Put(int Index, void* Item);
    // Highest index holding an item, -1 when empty.
    int HighBound() const { return FHighBound; }
    // Visits the stored items in index order.
    int ForAll(const TSPAVisitor& Visitor) const;
    int SectionCount() const;
    void Clear();

private:
    void ResetHighBound(int From);
    bool SectionEmpty(int Section) const;

    std::vector<std::unique_ptr<void*[]>> secDir;
    int slotsInDir = 0;
    int indexMask;
    int secShift;
    int FHighBound = -1;
    int FSectionSize;
    mutable int cachedIndex = -1;
    mutable void* cachedValue = nullptr;
};

class TSparseList {
public:
    explicit TSparseList(TSPAQuantum Quantum) : FList(Quantum), FQuantum(Quantum) {}

    int Count() const { return FCount; }
    TSPAQuantum Quantum() const { return FQuantum; }
    void* Get(int Index) const;
    // Count becomes the highest stored index + 1.
    void Put(int Index, void* Item);
    // Shifts the items from Index up by one; Count grows to at least Index + 1.
    void Insert(int Index, void* Item);
    // Shifts the items above Index down by one; ignored outside 0..Count-1.
    void Delete(int Index);
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    int ForAll(const TSPAVisitor& Visitor) const { return FList.ForAll(Visitor); }
    void Clear();
    // Sections allocated; tells whether storage was given back.
    int SectionCount() const { return FList.SectionCount(); }

private:
    TSparsePointerArray FList;
    int FCount = 0;
    TSPAQuantum FQuantum;
};
