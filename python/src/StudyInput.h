#pragma once
// The settings of one or many cycles as the module takes them: a variant and options by the
// tool's names, each one number or one number per row, checked as the tool checks its options.
#include "CycleSettings.h"

#include <pybind11/numpy.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

using TColumn = pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast>;

/// Threads as the module's threads= gives them: 0 for one per core, else 1..MaxRowThreads;
/// ValueError beyond.
int StudyThreads(int Threads);

class TStudyInput {
public:
    /// Columns: option name (or alias) -> 1-D array of Count numbers, or of one number for every
    /// row. Raises ValueError with one line for an unknown variant or option, an option the
    /// variant lacks or given twice, a value outside its range, and pg beside Controlled.
    TStudyInput(const std::string& Variant, const pybind11::dict& Columns, std::size_t Count,
                bool Controlled);

    std::size_t Count() const { return FCount; }
    TCycleVariant Variant() const { return FBase.Variant; }
    bool Given(TCycleOption Option) const;

    /// The settings of one row; touches no Python object, so any thread may call it.
    TCycleSettings Row(std::size_t Row) const {
        TCycleSettings s = FBase;
        for (const auto& [option, values] : FVaried)
            s[option] = values[Row];
        return s;
    }

private:
    TCycleSettings FBase;
    std::size_t FCount;
    std::vector<std::pair<TCycleOption, const double*>> FVaried;
    std::vector<TColumn> FKeep; ///< the arrays FVaried points into
    std::vector<TCycleOption> FGiven;

    void Add(const TCycleOptionInfo& Option, const TColumn& Values);
};
