#pragma once
// A string list over a sparse list: one record of text and object per stored index. An item
// whose text is empty and whose object is null is not stored at all.
#include <QString>
#include <functional>

#include "CkivSparseList.h"

struct TStrItem {
    void* FObject = nullptr;
    QString FString;
};

class TStringSparseList {
public:
    explicit TStringSparseList(TSPAQuantum Quantum) : FList(Quantum) {}
    ~TStringSparseList();
    TStringSparseList(const TStringSparseList&) = delete;
    TStringSparseList& operator=(const TStringSparseList&) = delete;

    int Count() const { return FList.Count(); }
    QString Get(int Index) const;
    void Put(int Index, const QString& S);
    void* GetObject(int Index) const;
    void PutObject(int Index, void* AObject);
    void Insert(int Index, const QString& S);
    void Delete(int Index);
    // Swaps two items without raising OnChange.
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    void Clear();
    // Visits stored items in index order (see TSparseList::ForAll).
    int ForAll(const std::function<int(int Index, const TStrItem& Item)>& Visitor) const;
    int SectionCount() const { return FList.SectionCount(); }

    // Raised after every put of a text or object, insert, delete and clear.
    std::function<void()> OnChange;

private:
    TStrItem* Item(int Index) const { return static_cast<TStrItem*>(FList.Get(Index)); }
    void Store(int Index, TStrItem* Old, const QString& S, void* AObject);
    void Changed() const {
        if (OnChange) OnChange();
    }

    TSparseList FList;
};
