/*
 * Stores each index's text and object as one heap record in the sparse list, creating, updating or
 * deleting that record so that empty ones are never kept. Put and PutObject each change one half
 * of the record and keep the other. Every change except Exchange raises OnChange; Move raises it
 * twice.
 */
#include "CkivStringSparseList.h"

// Only the records are freed; the object references they hold are not deleted.
TStringSparseList::~TStringSparseList() {
    FList.ForAll([](int, void* P) {
        delete static_cast<TStrItem*>(P);
        return 0;
    });
}

QString TStringSparseList::Get(int Index) const {
    const TStrItem* P = Item(Index);
    return P ? P->FString : QString();
}

void* TStringSparseList::GetObject(int Index) const {
    const TStrItem* P = Item(Index);
    return P ? P->FObject : nullptr;
}

// Keeps, creates or frees the item at Index so that it holds S and AObject.
void TStringSparseList::Store(int Index, TStrItem* Old, const QString& S, void* AObject) {
    // With an empty text and a null object the slot is emptied and the old record freed, so Put(i,
    // "") on a record without an object removes it.
    if (S.isEmpty() && !AObject) {
        FList.Put(Index, nullptr);
        delete Old;
        return;
    }
    if (Old) {
        Old->FString = S;
        Old->FObject = AObject;
        return;
    }
    FList.Put(Index, new TStrItem{AObject, S});
}

void TStringSparseList::Put(int Index, const QString& S) {
    TStrItem* P = Item(Index);
    // The existing object is kept, so a cell with an object stays stored after its text is
    // emptied.
    Store(Index, P, S, P ? P->FObject : nullptr);
    Changed();
}

void TStringSparseList::PutObject(int Index, void* AObject) {
    TStrItem* P = Item(Index);
    Store(Index, P, P ? P->FString : QString(), AObject);
    Changed();
}

void TStringSparseList::Insert(int Index, const QString& S) {
    if (Index < 0) SparseListError(Index);
    // An empty text inserts an empty slot, shifting later items without storing a record.
    FList.Insert(Index, S.isEmpty() ? nullptr : new TStrItem{nullptr, S});
    Changed();
}

void TStringSparseList::Delete(int Index) {
    // The record is freed before the slot is removed, so it is not lost when later items shift
    // down.
    if (Index >= 0 && Index < Count()) delete Item(Index);
    FList.Delete(Index);
    Changed();
}

void TStringSparseList::Exchange(int Index1, int Index2) {
    FList.Exchange(Index1, Index2);
}

// The record pointer is taken out and reinserted, not copied, so text and object move together.
void TStringSparseList::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    void* P = FList.Get(CurIndex);
    FList.Delete(CurIndex);
    Changed();
    FList.Insert(NewIndex, P);
    Changed();
}

void TStringSparseList::Clear() {
    FList.ForAll([](int, void* P) {
        delete static_cast<TStrItem*>(P);
        return 0;
    });
    FList.Clear();
    Changed();
}

int TStringSparseList::ForAll(
    const std::function<int(int Index, const TStrItem& Item)>& Visitor) const {
    return FList.ForAll(
        [&Visitor](int Index, void* P) { return Visitor(Index, *static_cast<TStrItem*>(P)); });
}
