/*
 * Lets Python evaluate the engine's wrapper operations on one fluid, either on single numbers or
 * element-wise over numpy columns. Operations are found by name in the wrapper's table, and
 * Numeric checks their kind and argument count before Call or Map runs. Missing trailing arguments
 * are filled with NoGuess, and any result that IsErrorValue flags or that is not finite counts as
 * no value. Each TPythonFluid owns its wrapper and guards it with its own mutex. It releases the
 * interpreter lock while computing, so different fluids can run in parallel from Python threads.
 */
#include "FluidBinding.h"

#include "FluidSelection.h"
#include "PropertyError.h"
#include "WrapperOperations.h"
#include "WrapperSettings.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <array>
#include <cmath>
#include <limits>
#include <mutex>

namespace py = pybind11;

namespace {

// Sizes of the fixed buffers used by Call and Evaluate: every operation's argument and result
// lists must fit in them.
constexpr std::size_t MaxArgs = 8;     // the longest argument list has 5
constexpr std::size_t MaxResults = 16; // the longest result list has 12 (compositions)

using TColumn = py::array_t<double, py::array::c_style | py::array::forcecast>;

const TWrapperOperation& Operation(const std::string& Name) {
    const TWrapperOperation* op = FindWrapperOperation(Name);
    if (!op) throw py::value_error("unknown operation '" + Name + "'");
    return *op;
}

// A value the engine gave none for, or one that is no number.
bool NoValue(double Value) {
    return IsErrorValue(Value) || !std::isfinite(Value);
}

// One row per catalogue number from 1 to NumRefrig; the last field tells whether
// NativeRefrigerantCreator gives a creator for that number.
py::list Catalogue() {
    const TRefrigerantWrapper w;
    py::list rows;
    for (int n = 1; n <= w.NumRefrig(); ++n)
        rows.append(py::make_tuple(n, w.CatalogueRNumber(n), w.CatalogueFormula(n),
                                   w.CatalogueChemicalName(n), CategoryText(w.CatalogueCategory(n)),
                                   NativeRefrigerantCreator(n) != nullptr));
    return rows;
}

const char* KindName(TOperationKind Kind) {
    switch (Kind) {
    case TOperationKind::Integer:
        return "integer";
    case TOperationKind::Text:
        return "text";
    case TOperationKind::Number:
        break;
    }
    return "number";
}

// Argument and result names become Python strings; the last field is how many arguments a call
// must give, the rest of the list being optional.
py::list Operations() {
    py::list ops;
    for (const TWrapperOperation& op : WrapperOperations()) {
        py::tuple args(op.Args.size());
        for (std::size_t i = 0; i < op.Args.size(); ++i)
            args[i] = py::str(op.Args[i].data(), op.Args[i].size());
        py::tuple results(op.Results.size());
        for (std::size_t i = 0; i < op.Results.size(); ++i)
            results[i] = py::str(op.Results[i].data(), op.Results[i].size());
        ops.append(py::make_tuple(std::string(op.Name), args, results, KindName(op.Kind),
                                  op.RequiredArgs()));
    }
    return ops;
}

// One fluid of the native catalogue with its own wrapper. Calls on one object are serialised;
// separate objects compute in parallel with the interpreter lock released.
class TPythonFluid {
public:
    /// Units and Ref as the tool's --units and --ref take them; "" for the wrapper's own.
    TPythonFluid(const std::string& Name, const std::string& Units, const std::string& Ref)
        : FName(Name) {
        // Both texts are parsed before any fluid is selected, so a bad units or ref text is
        // reported first; the reference is applied only once the fluid and its model are known.
        TWrapperSettings settings;
        std::string error;
        if (!Units.empty() && !ParseUnits(Units, "units", settings, error))
            throw py::value_error(error);
        if (!Ref.empty() && !ParseReference(Ref, "ref", settings, error))
            throw py::value_error(error);
        ApplyUnits(settings, FWrapper);
        if (!SelectFluid(FWrapper, Name)) throw py::value_error(UnknownFluidReason(FWrapper, Name));
        if (!FWrapper.Refrigerant) throw py::value_error(NoModelReason(FWrapper, Name));
        if (std::string why = ApplyReference(settings, "ref", FWrapper); !why.empty())
            throw py::value_error(why);
    }

    const std::string& Name() const { return FName; }

    /// Results of one evaluation; PropertyError when any has no value.
    std::vector<double> Call(const std::string& OpName, const std::vector<double>& Args) const {
        // Given may be shorter than the operation's list: an operation of 3 arguments with 2
        // required, called with {a, b}, computes on {a, b, NoGuess}.
        const TWrapperOperation& op = Numeric(OpName, Args.size());
        std::vector<double> values(Args);
        values.resize(op.Args.size(), NoGuess);
        std::array<double, MaxResults> results{};
        {
            // The interpreter lock is released before the mutex is taken, so a thread waiting on
            // this fluid does not hold up other Python threads.
            py::gil_scoped_release release;
            std::lock_guard lock(FMutex);
            op.Compute(FWrapper, values.data(), results.data());
        }
        // One result without a value fails the whole call; the reason is built from the padded
        // arguments.
        for (std::size_t j = 0; j < op.Results.size(); ++j)
            if (NoValue(results[j])) throw EPropertyError(Reason(op, values));
        return {results.begin(), results.begin() + static_cast<std::ptrdiff_t>(op.Results.size())};
    }

    /// Element-wise over columns of equal length: one column per result, NaN where an element
    /// has no value, or PropertyError at the first such element when Raise.
    std::vector<TColumn> Map(const std::string& OpName, const std::vector<TColumn>& Args,
                             bool Raise) const {
        const TWrapperOperation& op = Numeric(OpName, Args.size());
        // With no argument columns a single element is computed, giving result columns of length
        // 1.
        const py::ssize_t count = Args.empty() ? 1 : Args.front().size();
        std::vector<const double*> in;
        for (const TColumn& a : Args) {
            // Every column must match the first in length; forcecast has already made each one
            // contiguous float64.
            if (a.size() != count) throw py::value_error("argument arrays differ in length");
            in.push_back(a.data());
        }
        std::vector<TColumn> out;
        std::vector<double*> outData;
        for (std::size_t j = 0; j < op.Results.size(); ++j) {
            // Result columns are allocated while the interpreter lock is still held, because
            // Evaluate runs without it.
            out.emplace_back(count);
            outData.push_back(out.back().mutable_data());
        }
        const py::ssize_t failed = Evaluate(op, in, outData, count, Raise);
        // failed is 0 or more only when Raise; that element's arguments are read back and padded
        // as in Call, so the reason matches what call would give.
        if (failed >= 0) {
            std::vector<double> values(op.Args.size(), NoGuess);
            for (std::size_t k = 0; k < in.size(); ++k)
                values[k] = in[k][failed];
            throw EPropertyError(Reason(op, values));
        }
        return out;
    }

    // Text operations take no arguments and run with the interpreter lock kept.
    std::string Text(const std::string& OpName) const {
        const TWrapperOperation& op = Operation(OpName);
        if (op.Kind != TOperationKind::Text) throw py::value_error(OpName + " gives numbers");
        std::lock_guard lock(FMutex);
        return op.Text(FWrapper);
    }

private:
    std::string FName;
    TRefrigerantWrapper FWrapper;
    mutable std::mutex FMutex;

    // Rejects text operations and argument counts outside RequiredArgs to Args.size(); the
    // TypeError matches what Python raises for a wrong-arity call.
    const TWrapperOperation& Numeric(const std::string& OpName, std::size_t Given) const {
        const TWrapperOperation& op = Operation(OpName);
        if (op.Kind == TOperationKind::Text) throw py::value_error(OpName + " gives a text");
        if (Given < op.RequiredArgs() || Given > op.Args.size())
            throw py::type_error(OpName + " takes " + std::to_string(op.RequiredArgs()) + " to " +
                                 std::to_string(op.Args.size()) + " arguments, got " +
                                 std::to_string(Given));
        return op;
    }

    // Takes the mutex because building the reason reads the wrapper; every caller has already let
    // go of it by then.
    std::string Reason(const TWrapperOperation& Op, const std::vector<double>& Values) const {
        std::lock_guard lock(FMutex);
        return NoValueReason(Op, FName, FWrapper, Values);
    }

    /// The index of the first element without a value when Raise, else -1.
    py::ssize_t Evaluate(const TWrapperOperation& Op, const std::vector<const double*>& In,
                         const std::vector<double*>& Out, py::ssize_t Count, bool Raise) const {
        // The lock is released and the mutex held once for the whole loop rather than per element.
        py::gil_scoped_release release;
        std::lock_guard lock(FMutex);
        // args is filled with NoGuess once; each element overwrites only the first nIn places, so
        // the optional tail stays NoGuess.
        std::array<double, MaxArgs> args;
        args.fill(NoGuess);
        std::array<double, MaxResults> results{};
        const std::size_t nIn = In.size();
        const std::size_t nOut = Out.size();
        for (py::ssize_t i = 0; i < Count; ++i) {
            for (std::size_t k = 0; k < nIn; ++k)
                args[k] = In[k][i];
            Op.Compute(FWrapper, args.data(), results.data());
            // An element has a value only when every result has one.
            bool valid = true;
            for (std::size_t j = 0; j < nOut; ++j)
                valid = valid && !NoValue(results[j]);
            // With Raise the loop stops at the first element without a value and leaves that
            // element and the rest of the output unwritten.
            if (!valid && Raise) return i;
            for (std::size_t j = 0; j < nOut; ++j)
                Out[j][i] = valid ? results[j] : std::numeric_limits<double>::quiet_NaN();
        }
        return -1;
    }
};

} // namespace

void BindFluids(py::module_& m) {
    m.def("fluids", &Catalogue,
          "The native catalogue: (number, R-number, formula, name, categories, has a model).");
    m.def("operations", &Operations,
          "Every operation: (name, arguments, results, kind, arguments required).");
    // The map argument is raise_ because raise is a Python keyword.
    py::class_<TPythonFluid>(m, "Fluid")
        .def(py::init<const std::string&, const std::string&, const std::string&>(),
             py::arg("name"), py::arg("units") = "", py::arg("ref") = "")
        .def_property_readonly("name", &TPythonFluid::Name)
        .def("call", &TPythonFluid::Call, py::arg("operation"), py::arg("args"))
        .def("map", &TPythonFluid::Map, py::arg("operation"), py::arg("args"), py::arg("raise_"))
        .def("text", &TPythonFluid::Text, py::arg("operation"));
}
