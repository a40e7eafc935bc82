#include "CycleBinding.h"

#include "CycleSettings.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace {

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

} // namespace

void BindCycles(py::module_& m) {
    m.def("cycle_options", &Options,
          "Every option: (name, alias, title, unit, min, max, start, variants).");
    m.def("variants", &Variants, "The variants' names.");
}
