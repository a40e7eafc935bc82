/*
 * Turns a variant name and a dict of option columns into cycle settings for each row. The
 * constructor starts from the variant's default settings and passes each entry through Add, which
 * checks the option against the variant and each value against its range. Single values go into
 * the base settings. Longer columns are kept and read through pointers, so Row needs no Python
 * object.
 */
#include "StudyInput.h"

#include "NumberText.h"
#include "ParallelRows.h"

#include <algorithm>

namespace py = pybind11;

namespace {

/// The option of that name; Python names hold '_' where the tool's hold '-'.
const TCycleOptionInfo& OptionNamed(std::string Name) {
    // Example: ejector_eff becomes ejector-eff before the look-up; an unknown name lists the
    // tool's names with '-'.
    std::replace(Name.begin(), Name.end(), '_', '-');
    const TCycleOptionInfo* o = FindCycleOption(Name);
    if (o) return *o;
    std::string valid;
    for (const TCycleOptionInfo& i : CycleOptions)
        valid += (valid.empty() ? "" : ", ") + std::string(i.Name);
    throw py::value_error("unknown option '" + Name + "'; valid: " + valid +
                          " ('_' for '-' in ejector_eff)");
}

TCycleVariant VariantNamed(const std::string& Name) {
    const auto v = ParseVariant(Name);
    if (!v) throw py::value_error("unknown variant '" + Name + "'; valid: " + VariantNames());
    return *v;
}

} // namespace

// 0 is let through and its meaning left to the caller; negative numbers and anything above
// MaxRowThreads are refused.
int StudyThreads(int Threads) {
    if (Threads < 0 || Threads > MaxRowThreads)
        throw py::value_error("threads takes a whole number from 1 to " +
                              std::to_string(MaxRowThreads) + ", got " + std::to_string(Threads));
    return Threads;
}

TStudyInput::TStudyInput(const std::string& Variant, const py::dict& Columns, std::size_t Count,
                         bool Controlled)
    : FBase(DefaultSettings(VariantNamed(Variant))), FCount(Count) {
    FBase.Controlled = Controlled;
    for (const auto& [name, values] : Columns)
        Add(OptionNamed(py::cast<std::string>(name)), py::cast<TColumn>(values));
    // Checked after all columns are added, so the order of entries in the dict does not matter.
    if (Controlled && Given(coPg))
        throw py::value_error(
            "pg cannot be combined with controlled=True, which sets the high pressure");
}

bool TStudyInput::Given(TCycleOption Option) const {
    return std::find(FGiven.begin(), FGiven.end(), Option) != FGiven.end();
}

void TStudyInput::Add(const TCycleOptionInfo& Option, const TColumn& Values) {
    if (Given(Option.Option))
        throw py::value_error("option " + std::string(Option.Name) + " given twice; give it once");
    if (std::string why = OptionAppliesProblem(Option, FBase.Variant); !why.empty())
        throw py::value_error(why);
    const auto size = static_cast<std::size_t>(Values.size());
    // A column must be one-dimensional and hold either Count values or one value shared by every
    // row.
    if (Values.ndim() != 1 || (size != FCount && size != 1))
        throw py::value_error("option " + std::string(Option.Name) + ": " + std::to_string(size) +
                              " values for " + std::to_string(FCount) + " rows");
    const double* data = Values.data();
    for (std::size_t i = 0; i < size; ++i) {
        // The value's text only for the line that refuses it: a million texts take a while.
        if (OptionValueProblem(Option, data[i], {}, {}).empty()) continue;
        std::string why = OptionValueProblem(Option, data[i], Option.Name, FormatShortest(data[i]));
        // The row index is added only for a real column; a single value belongs to no one row.
        if (size > 1) why += ", at row " + std::to_string(i);
        throw py::value_error(why);
    }
    FGiven.push_back(Option.Option);
    // A single value goes into FBase, so its array need not be kept.
    if (size == 1) {
        FBase[Option.Option] = data[0];
        return;
    }
    // The array is kept in FKeep because FVaried holds a raw pointer into its data, which Row
    // reads later, possibly on other threads.
    FKeep.push_back(Values);
    FVaried.emplace_back(Option.Option, data);
}
