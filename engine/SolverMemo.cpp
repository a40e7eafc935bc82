/*
 * Keeps at most one active memo per thread and answers repeated solver calls from a ring of recent
 * entries. Construction installs the memo unless one for the same model is already active.
 * Destruction restores the previous one, so memos must end in the reverse order of their creation.
 */
#include "SolverMemo.h"

#include "CRefrigerant.h"

namespace {
thread_local TSolverMemo* tActiveMemo = nullptr;
}

TSolverMemo::TSolverMemo(const TRefrigerant& model)
    : FModel(&model), FMaxIter(model.MaxIter()), FOuter(tActiveMemo),
      FOwner(!tActiveMemo || tActiveMemo->FModel != &model) {
    if (FOwner) tActiveMemo = this;
}

TSolverMemo::~TSolverMemo() {
    if (FOwner) tActiveMemo = FOuter;
}

// The iteration limit is part of every answer; a memo made under another limit does not answer.
TSolverMemo* TSolverMemo::Active(const TRefrigerant& model) {
    TSolverMemo* memo = tActiveMemo;
    if (!memo || memo->FModel != &model || memo->FMaxIter != model.MaxIter()) return nullptr;
    return memo;
}

const double* TSolverMemo::Find(TSolver solver, const TArgs& args) const {
    const TKey key = KeyOf(args);
    for (int i = 0; i < FCount; ++i) {
        const TEntry& e = FEntries[static_cast<std::size_t>(i)];
        if (e.Solver == solver && e.Key == key) return &e.Value;
    }
    return nullptr;
}

void TSolverMemo::Store(TSolver solver, const TArgs& args, double value) {
    FEntries[static_cast<std::size_t>(FNext)] = {solver, KeyOf(args), value};
    // Ring buffer: once 32 entries are stored, each new one overwrites the oldest.
    FNext = (FNext + 1) % Capacity;
    if (FCount < Capacity) ++FCount;
}
