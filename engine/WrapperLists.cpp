// The wrapper's lists of the catalogue: columns, sorted full names, comma texts, selections by
// category.
#include "CRefrigWrapper.h"

#include <algorithm>
#include <cstring>

namespace {

// Case-insensitive ordering of the list texts; byte order once the letters are folded.
bool LessTextAscii(const std::string& a, const std::string& b) {
    // Each byte is folded by LowerAscii and compared as unsigned, so bytes above 127 sort after
    // the ASCII letters, and a shorter prefix sorts first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(LowerAscii(x)) <
               static_cast<unsigned char>(LowerAscii(y));
    });
}

bool NeedsQuotes(const std::string& Item) {
    return std::any_of(Item.begin(), Item.end(), [](char c) {
        // Control bytes, blanks, commas and double quotes force quoting; bytes above 127 count as
        // unsigned and need none.
        return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"';
    });
}

} // namespace

// A quoted item has each inner double quote doubled, so a,b"c is written as "a,b""c". An empty
// item needs no quotes and leaves nothing between its commas.
std::string ListCommaText(const std::vector<std::string>& List) {
    std::string text;
    for (std::size_t i = 0; i < List.size(); ++i) {
        if (i > 0) text += ',';
        const std::string& item = List[i];
        if (!NeedsQuotes(item)) {
            text += item;
            continue;
        }
        text += '"';
        for (char c : item) {
            if (c == '"') text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

// Entries are numbered 1..FNumRefrig, and the list keeps catalogue order.
std::vector<std::string> TRefrigerantWrapper::ColumnList(TColumn Column) const {
    std::vector<std::string> list;
    for (int n = 1; n <= FNumRefrig; ++n)
        list.push_back(EntryText(Column, n));
    return list;
}

// Appends rather than replaces. It returns the new total size of StrList, which includes entries
// the caller had already put there. If EntryText raises, it returns -1 and keeps the entries
// appended so far.
int TRefrigerantWrapper::AppendColumn(TColumn Column, std::vector<std::string>& StrList) const {
    try {
        for (int n = 1; n <= FNumRefrig; ++n)
            StrList.push_back(EntryText(Column, n));
    } catch (...) {
        return -1;
    }
    return static_cast<int>(StrList.size());
}

// Texts are single-byte here and pass unchanged; the length is their byte count.
int TRefrigerantWrapper::CopyCommaText(const std::vector<std::string>& List, char* AStr) const {
    const std::string text = ListCommaText(List);
    // A null AStr asks only for the length; a given buffer must hold that length plus one byte for
    // the terminator.
    if (AStr) {
        std::memcpy(AStr, text.data(), text.size());
        AStr[text.size()] = '\0';
    }
    return static_cast<int>(text.size());
}

std::vector<std::string> TRefrigerantWrapper::SortedFullNames() const {
    std::vector<std::string> list = ColumnList(TColumn::FullName);
    // The stable sort keeps names that differ only in letter case in catalogue order.
    std::stable_sort(list.begin(), list.end(), LessTextAscii);
    return list;
}

int TRefrigerantWrapper::GetRNumbers(std::vector<std::string>& StrList) const {
    // The vector getters append their column to StrList and pass on AppendColumn's size or -1.
    return AppendColumn(TColumn::RNumber, StrList);
}

int TRefrigerantWrapper::GetFormulas(std::vector<std::string>& StrList) const {
    return AppendColumn(TColumn::Formula, StrList);
}

int TRefrigerantWrapper::GetChemicalNames(std::vector<std::string>& StrList) const {
    return AppendColumn(TColumn::ChemicalName, StrList);
}

int TRefrigerantWrapper::GetFullNames(std::vector<std::string>& StrList) const {
    return AppendColumn(TColumn::FullName, StrList);
}

int TRefrigerantWrapper::GetFullNamesSorted(std::vector<std::string>& StrList) const {
    const std::vector<std::string> sorted = SortedFullNames();
    StrList.insert(StrList.end(), sorted.begin(), sorted.end());
    // Unlike the other vector getters, this returns the length of the sorted comma text, not an
    // entry count, and it has no -1 path.
    return static_cast<int>(ListCommaText(sorted).size());
}

int TRefrigerantWrapper::GetRNumbers(char* AStr) const {
    return CopyCommaText(ColumnList(TColumn::RNumber), AStr);
}

int TRefrigerantWrapper::GetFormulas(char* AStr) const {
    return CopyCommaText(ColumnList(TColumn::Formula), AStr);
}

int TRefrigerantWrapper::GetChemicalNames(char* AStr) const {
    return CopyCommaText(ColumnList(TColumn::ChemicalName), AStr);
}

int TRefrigerantWrapper::GetFullNames(char* AStr) const {
    return CopyCommaText(ColumnList(TColumn::FullName), AStr);
}

int TRefrigerantWrapper::GetFullNamesSorted(char* AStr) const {
    return CopyCommaText(SortedFullNames(), AStr);
}

void TRefrigerantWrapper::AppendByCategory(TColumn Column, std::vector<std::string>& StrList,
                                           TCategorySet SearchCat, bool BAnd) const {
    try {
        for (int n = 1; n <= FNumRefrig; ++n) {
            // Categories is indexed by entry number, 1..FNumRefrig.
            const TCategorySet c = Categories[n];
            // With BAnd, an entry matches when either category set includes the other; otherwise
            // one common category is enough.
            const bool match =
                BAnd ? (c.Includes(SearchCat) || SearchCat.Includes(c)) : c.Intersects(SearchCat);
            if (match) StrList.push_back(EntryText(Column, n));
        }
    } catch (...) {
        // An error ends the listing; what was appended stays.
    }
}

void TRefrigerantWrapper::GetRNumbersByCategory(std::vector<std::string>& StrList,
                                                TCategorySet SearchCat, bool BAnd) const {
    // The four ByCategory getters differ only in the column they append.
    AppendByCategory(TColumn::RNumber, StrList, SearchCat, BAnd);
}

void TRefrigerantWrapper::GetFormulasByCategory(std::vector<std::string>& StrList,
                                                TCategorySet SearchCat, bool BAnd) const {
    AppendByCategory(TColumn::Formula, StrList, SearchCat, BAnd);
}

void TRefrigerantWrapper::GetChemicalNamesByCategory(std::vector<std::string>& StrList,
                                                     TCategorySet SearchCat, bool BAnd) const {
    AppendByCategory(TColumn::ChemicalName, StrList, SearchCat, BAnd);
}

void TRefrigerantWrapper::GetFullNamesByCategory(std::vector<std::string>& StrList,
                                                 TCategorySet SearchCat, bool BAnd) const {
    AppendByCategory(TColumn::FullName, StrList, SearchCat, BAnd);
}
