/*
 * Exposes the cycle option table, the variant names and a single cycle to Python. Options and
 * Variants build fresh lists from CycleOptions and AllVariants on each call. Cycle checks its
 * inputs through a one-row TStudyInput, runs the cycle with the interpreter lock released on a
 * runner kept per thread, and returns the outcome as a tuple of texts.
 */
#include "CycleBinding.h"

#include "CycleJson.h"
#include "CycleRunner.h"
#include "CycleSettings.h"
#include "StudyInput.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace {

// The order here is the order of variant names in every list the module returns.
constexpr TCycleVariant AllVariants[] = {TCycleVariant::OneStage, TCycleVariant::GasBypass,
                                         TCycleVariant::Ejector};

py::str Text(std::string_view Text) {
    return {Text.data(), Text.size()};
}

py::list Options() {
    py::list rows;
    for (const TCycleOptionInfo& o : CycleOptions) {
        py::list variants;
        for (TCycleVariant v : AllVariants)
            if (AppliesTo(o.Option, v)) variants.append(Text(VariantName(v)));
        rows.append(py::make_tuple(Text(o.Name), Text(o.Alias), Text(o.Title), Text(o.Unit), o.Min,
                                   o.Max, o.Start, py::tuple(variants)));
    }
    return rows;
}

py::list Variants() {
    py::list names;
    for (TCycleVariant v : AllVariants)
        names.append(Text(VariantName(v)));
    return names;
}

const char* StatusName(TCycleStatus Status) {
    switch (Status) {
    case TCycleStatus::Refused:
        return "refused";
    case TCycleStatus::Failed:
        return "failed";
    case TCycleStatus::Valid:
        break;
    }
    return "valid";
}

/// (status, reason, the tool's JSON of a valid cycle or "").
py::tuple Cycle(const std::string& Variant, const py::dict& Options, bool Controlled) {
    // A study of one row, so each option column must hold exactly one value; bad input raises
    // ValueError here, before the lock is released.
    const TStudyInput input(Variant, Options, 1, Controlled);
    const TCycleSettings settings = input.Row(0);
    TCycleOutcome outcome;
    {
        // settings is a plain value by now, so the run touches no Python object while the lock is
        // released.
        py::gil_scoped_release release;
        // One runner per thread, kept: making its CO2 model costs more than a cycle.
        thread_local TCycleRunner runner;
        outcome = runner.Run(settings);
    }
    const bool valid = outcome.Status == TCycleStatus::Valid;
    return py::make_tuple(StatusName(outcome.Status), outcome.Reason,
                          valid ? CycleJson(outcome) : std::string());
}

} // namespace

void BindCycles(py::module_& m) {
    m.def("cycle_options", &Options,
          "Every option: (name, alias, title, unit, min, max, start, variants).");
    m.def("variants", &Variants, "The variants' names.");
    m.def("cycle", &Cycle, py::arg("variant"), py::arg("options"), py::arg("controlled"),
          "One cycle: (status, reason, the tool's --json text of a valid cycle or '').");
}
