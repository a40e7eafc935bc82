#pragma once
// The two fluid catalogues: the native one (49 fluid classes of the engine, numbered by their
// internal number) and the fixed one of the external property library (65 fluids and blends).
#include "CRefrigerant.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int NativeRefrigCount = 49;
inline constexpr int RefPropRefrigCount = 65;
inline constexpr int MaxRefrigCount = 65; ///< size of every catalogue column
/// The external library's model of entry n carries the internal number 1000 + n; a free
/// mixture of its fluid files carries 1000.
inline constexpr int RefPropNumberBase = 1000;
inline constexpr std::size_t RNumberWidth = 15; ///< characters kept of an R-number
inline constexpr std::size_t NameWidth = 40;    ///< characters kept of a formula or name

/// One catalogue column, indexed 1..MaxRefrigCount like the entry numbers.
template <class T> struct TrpColumn {
    std::array<T, MaxRefrigCount> Items{};
    T& operator[](int n) { return Items.at(static_cast<std::size_t>(n - 1)); }
    const T& operator[](int n) const { return Items.at(static_cast<std::size_t>(n - 1)); }
};

using TrpRNumbers = TrpColumn<std::string>;
using TrpFormulas = TrpColumn<std::string>;
using TrpChemicalNames = TrpColumn<std::string>;
using TrpCategories = TrpColumn<TCategorySet>;
using TrpRNumbersSorted = TrpColumn<int>;

/// One row of a catalogue table as data.
struct TCatalogueRow {
    std::string_view RNumber;
    std::string_view Formula;
    std::string_view ChemicalName;
    TCategorySet Category;
};

/// Rows 1..49 of the native catalogue, element n-1 for entry n; the texts a fluid class of
/// that entry carries, used as they stand while the class is not yet part of the engine.
const std::array<TCatalogueRow, NativeRefrigCount>& NativeCatalogue();

/// Rows 1..65 of the external library's catalogue, element n-1 for entry n.
const std::array<TCatalogueRow, RefPropRefrigCount>& RefPropCatalogue();

/// RNumbersSorted of the external library's catalogue, element k-1 for position k, as stored
/// (R407F, entry 65, stands before R407E, entry 47).
const std::array<int, RefPropRefrigCount>& RefPropRNumbersSorted();

/// Creates the model of a native class; the layer of the further fluids adds its classes.
using TRefrigerantCreator = std::unique_ptr<TRefrigerant> (*)();

/// Installs (or with nullptr removes) the class of native entry n, 1..49.
void RegisterNativeRefrigerant(int n, TRefrigerantCreator creator);

/// The creator installed for native entry n, nullptr when there is none.
TRefrigerantCreator NativeRefrigerantCreator(int n);

/// The model of native entry n with its measured limits (MeasuredLimits.h), or none when its
/// class is not part of the engine. Errors of the constructor propagate.
std::unique_ptr<TRefrigerant> CreateNativeRefrigerant(int n);

/// Creates the model of the external property library (the bridge of the fluids layer): the
/// folder of the library's fluid files, its mixture file, and either the R-number of an entry of
/// the library's catalogue or, with ARNumber empty, a free mixture of FluidFiles with the mass
/// fractions Composition. Errors of the loading propagate.
using TRefPropCreator = std::unique_ptr<TRefrigerant> (*)(
    const std::string& FluidDir, const std::string& MixFile,
    const std::vector<std::string>& FluidFiles, const std::vector<double>& Composition,
    const std::string& ARNumber);

/// Installs (or with nullptr removes) the bridge's creator.
void RegisterRefPropCreator(TRefPropCreator creator);

/// The bridge's model, or none when no bridge is part of the program.
std::unique_ptr<TRefrigerant> CreateRefPropRefrigerant(const std::string& FluidDir,
                                                       const std::string& MixFile,
                                                       const std::vector<std::string>& FluidFiles,
                                                       const std::vector<double>& Composition,
                                                       const std::string& ARNumber);

/// c with an upper-case ASCII letter turned lower-case.
char LowerAscii(char c);

/// Equal regardless of the case of ASCII letters, as the catalogue look-ups compare.
bool SameTextAscii(std::string_view a, std::string_view b);

/// The first Width characters of Text.
std::string CutText(std::string_view Text, std::size_t Width);

/// Bubble sort of Names[1..Count] in ascending byte-wise order; Sorted is permuted with it.
void BubbleSortRNumbers(TrpRNumbers& Names, TrpRNumbersSorted& Sorted, int Count);
