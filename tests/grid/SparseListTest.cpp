// Sparse cell storage: counts, shifting, freeing of storage, the list error, change events.
#include <gtest/gtest.h>

#include "CkivSparseList.h"
#include "CkivStringSparseList.h"

namespace {

// Gives distinct, non-null pointers that stay valid across tests; N must stay below 64.
void* P(int N) {
    static int Items[64];
    return &Items[N];
}

TEST(SparseListTest, CountFollowsHighestStoredIndexAfterPut) {
    // Count is one past the highest index holding an item: 41 after storing at 40, then 4 once
    // only index 3 is left, then 0.
    TSparseList L(SPASmall);
    L.Put(40, P(1));
    EXPECT_EQ(L.Count(), 41);
    EXPECT_EQ(L.Get(40), P(1));
    EXPECT_EQ(L.Get(39), nullptr);
    EXPECT_EQ(L.Get(1'000'000), nullptr); // beyond every section: nothing allocated
    L.Put(3, P(2));
    L.Put(40, nullptr);
    EXPECT_EQ(L.Count(), 4);
    L.Put(3, nullptr);
    EXPECT_EQ(L.Count(), 0);
    // Removing the last item also frees its section.
    EXPECT_EQ(L.SectionCount(), 0);
}

TEST(SparseListTest, StoringNothingWhereNothingIsStoredAllocatesNothing) {
    TSparseList L(SPALarge);
    // Putting null at an empty index neither allocates nor raises Count.
    L.Put(100'000, nullptr);
    EXPECT_EQ(L.Count(), 0);
    EXPECT_EQ(L.SectionCount(), 0);
}

TEST(SparseListTest, EmptiedSectionsAreFreedButOthersKept) {
    TSparseList L(SPASmall);
    L.Put(5, P(1));   // section 0
    L.Put(100, P(2)); // section 6
    L.Put(200, P(3)); // section 12
    EXPECT_EQ(L.SectionCount(), 3);
    L.Put(100, nullptr);
    EXPECT_EQ(L.SectionCount(), 2);
    // Index 200 still holds an item, so Count stays 201 even though a section was freed.
    EXPECT_EQ(L.Count(), 201);
    EXPECT_EQ(L.Get(200), P(3));
}

TEST(SparseListTest, InsertShiftsUpAndGrowsCountToAtLeastIndexPlusOne) {
    TSparseList L(SPASmall);
    L.Put(0, P(0));
    L.Put(1, P(1));
    L.Insert(1, P(9));
    EXPECT_EQ(L.Count(), 3);
    EXPECT_EQ(L.Get(1), P(9));
    EXPECT_EQ(L.Get(2), P(1));
    // Inserting at 10, past the end, leaves 3 to 9 empty and sets Count to 11.
    L.Insert(10, P(5));
    EXPECT_EQ(L.Count(), 11);
    EXPECT_EQ(L.Get(10), P(5));
    // An empty slot inserted in the middle still shifts.
    L.Insert(0, nullptr);
    EXPECT_EQ(L.Count(), 12);
    EXPECT_EQ(L.Get(1), P(0));
}

TEST(SparseListTest, DeleteShiftsDownAndIgnoresIndicesOutsideTheList) {
    TSparseList L(SPASmall);
    for (int I = 0; I < 4; ++I)
        L.Put(I, P(I));
    // Items 2 and 3 shift down one; then Delete(3) and Delete(-1) fall outside the list and do
    // nothing.
    L.Delete(1);
    EXPECT_EQ(L.Count(), 3);
    EXPECT_EQ(L.Get(1), P(2));
    EXPECT_EQ(L.Get(3), nullptr);
    L.Delete(3);
    L.Delete(-1);
    EXPECT_EQ(L.Count(), 3);
}

TEST(SparseListTest, MoveIsDeleteThenInsertAndExchangeSwaps) {
    TSparseList L(SPASmall);
    for (int I = 0; I < 4; ++I)
        L.Put(I, P(I));
    // Delete index 0, shifting the rest down, then insert that item at 2: 0,1,2,3 becomes 1,2,0,3.
    // Exchange then swaps only the two ends.
    L.Move(0, 2);
    EXPECT_EQ(L.Get(0), P(1));
    EXPECT_EQ(L.Get(1), P(2));
    EXPECT_EQ(L.Get(2), P(0));
    EXPECT_EQ(L.Get(3), P(3));
    L.Exchange(0, 3);
    EXPECT_EQ(L.Get(0), P(3));
    EXPECT_EQ(L.Get(3), P(1));
}

TEST(SparseListTest, ForAllVisitsInIndexOrderUntilNonZero) {
    TSparseList L(SPALarge);
    L.Put(700, P(2));
    L.Put(3, P(0));
    L.Put(300, P(1));
    std::vector<int> Seen;
    // ForAll visits stored items in index order whatever order they were put in. It stops at the
    // first nonzero result and returns it, so index 700 is never reached.
    const int Result = L.ForAll([&](int Index, void*) {
        Seen.push_back(Index);
        return Index == 300 ? 7 : 0;
    });
    EXPECT_EQ(Result, 7);
    EXPECT_EQ(Seen, (std::vector<int>{3, 300}));
}

TEST(SparseListTest, NegativeIndexRaisesTheListErrorAndChangesNothing) {
    TSparseList L(SPASmall);
    L.Put(2, P(1));
    struct TCase {
        const char* Name;
        std::function<void()> Op;
    };
    // Each operation gets index -3 and must throw EListError before changing anything.
    const TCase Cases[] = {
        {"Get", [&] { L.Get(-3); }},
        {"Put", [&] { L.Put(-3, P(2)); }},
        {"Insert", [&] { L.Insert(-3, P(2)); }},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        try {
            C.Op();
            ADD_FAILURE() << "no error";
        } catch (const EListError& E) {
            EXPECT_STREQ(E.what(), "List index out of bounds (-3)");
        }
        EXPECT_EQ(L.Count(), 3);
        EXPECT_EQ(L.Get(2), P(1));
    }
}

TEST(StringSparseListTest, EmptyTextWithoutObjectFreesTheItem) {
    TStringSparseList L(SPASmall);
    int Object = 0;
    L.Put(20, QStringLiteral("x"));
    L.PutObject(5, &Object);
    EXPECT_EQ(L.Count(), 21);
    L.Put(20, QString());
    // The object at 5 still holds an item, so Count drops to 6, not 0.
    EXPECT_EQ(L.Count(), 6);
    // The text goes but the object keeps its item.
    L.Put(5, QStringLiteral("y"));
    L.Put(5, QString());
    EXPECT_EQ(L.GetObject(5), &Object);
    EXPECT_EQ(L.Count(), 6);
    L.PutObject(5, nullptr);
    // An item is freed only once both its text and its object are gone.
    EXPECT_EQ(L.Count(), 0);
    EXPECT_EQ(L.SectionCount(), 0);
}

TEST(StringSparseListTest, ChangeEventsFollowPutsInsertsDeletesAndClearButNotExchange) {
    TStringSparseList L(SPASmall);
    int Changes = 0;
    L.OnChange = [&] { ++Changes; };
    L.Put(0, QStringLiteral("a"));
    L.PutObject(1, &Changes);
    L.Insert(0, QStringLiteral("b"));
    L.Delete(0);
    // Put, PutObject, Insert and Delete each raise OnChange once.
    EXPECT_EQ(Changes, 4);
    L.Exchange(0, 1);
    EXPECT_EQ(Changes, 4);
    // Exchange raises nothing. a, back at 0 after the Insert and Delete, now sits at 1.
    EXPECT_EQ(L.Get(1), QStringLiteral("a"));
    L.Clear();
    EXPECT_EQ(Changes, 5);
    EXPECT_EQ(L.Count(), 0);
}

TEST(StringSparseListTest, MoveCarriesTextAndObject) {
    TStringSparseList L(SPASmall);
    int Object = 0;
    L.Put(0, QStringLiteral("a"));
    L.PutObject(0, &Object);
    L.Put(1, QStringLiteral("b"));
    // The text a goes to 3 with its object, b shifts down to 0, and index 1 is left empty.
    L.Move(0, 3);
    EXPECT_EQ(L.Get(0), QStringLiteral("b"));
    EXPECT_EQ(L.Get(3), QStringLiteral("a"));
    EXPECT_EQ(L.GetObject(3), &Object);
    EXPECT_EQ(L.Get(1), QString());
}

} // namespace
