#pragma once
// Within one computation the same states are asked for again and again: the saturated vapour
// of the evaporation temperature feeds the saturation enthalpies, the evaporator outlet and a
// state point, and every two-phase point solves the saturation temperature of its pressure four
// times. While a TSolverMemo lives, the base's VTP and TDewP answer a repeated call from memory.
// Both are pure functions of their arguments and of the model's constants, so the remembered
// answer is the very number the solver would compute again.
#include <array>
#include <bit>
#include <cstdint>

class TRefrigerant;

class TSolverMemo {
public:
    /// Remembers answers for calls on model made on this thread until it is destroyed. Inside
    /// a memo for the same model it adds nothing: the outer one goes on answering. The model's
    /// constants must not change meanwhile.
    explicit TSolverMemo(const TRefrigerant& model);
    ~TSolverMemo();
    TSolverMemo(const TSolverMemo&) = delete;
    TSolverMemo& operator=(const TSolverMemo&) = delete;

    enum class TSolver : std::uint8_t { VTP, TDewP };
    using TArgs = std::array<double, 4>;

    /// The answer of solver at args for model: from the active memo, or computed by solve()
    /// (and remembered when a memo is active). An exception of solve() is not remembered.
    template <class TSolve>
    static double Answer(const TRefrigerant& model, TSolver solver, const TArgs& args,
                         TSolve&& solve) {
        TSolverMemo* memo = Active(model);
        if (!memo) return solve();
        if (const double* known = memo->Find(solver, args)) return *known;
        const double value = solve();
        memo->Store(solver, args, value);
        return value;
    }

private:
    using TKey = std::array<std::uint64_t, 4>; // bit patterns: -0 and 0 are different inputs

    struct TEntry {
        TSolver Solver;
        TKey Key;
        double Value;
    };

    static TSolverMemo* Active(const TRefrigerant& model);
    static TKey KeyOf(const TArgs& args) {
        return {std::bit_cast<std::uint64_t>(args[0]), std::bit_cast<std::uint64_t>(args[1]),
                std::bit_cast<std::uint64_t>(args[2]), std::bit_cast<std::uint64_t>(args[3])};
    }
    const double* Find(TSolver solver, const TArgs& args) const;
    void Store(TSolver solver, const TArgs& args, double value);

    // The ejector's separator iteration asks for about a dozen states per pass; older ones
    // are not asked for again, so the oldest entry makes room.
    static constexpr int Capacity = 32;

    const TRefrigerant* FModel;
    int FMaxIter;
    TSolverMemo* FOuter;
    bool FOwner;
    std::array<TEntry, Capacity> FEntries;
    int FCount = 0;
    int FNext = 0;
};
