#pragma once
// The setting changes of a page, for undo and redo: each completed change (a drag counts as one,
// from press to release) is one step. The page tells the history the settings it has after each
// change; undo and redo hand back the settings to apply.
#include "CycleSettings.h"

#include <cstddef>
#include <optional>
#include <vector>

class TSettingsHistory {
public:
    /// Steps kept back; older ones are forgotten.
    static constexpr std::size_t MaxSteps = 200;

    explicit TSettingsHistory(const TCycleSettings& Start) : FCurrent(Start) {}

    /// Records a completed change that led to Now; false (nothing recorded) when Now is the
    /// state the history holds already. A new change forgets the steps undone before it.
    bool Commit(const TCycleSettings& Now);
    /// The settings before the last change; none at the start of the history.
    std::optional<TCycleSettings> Undo();
    /// The settings of the last change undone; none after a new change.
    std::optional<TCycleSettings> Redo();
    /// The settings the page has after applying an undo or redo (its limit checks may have moved
    /// a value), taken as the present state without a new step.
    void Settle(const TCycleSettings& Now) { FCurrent = Now; }

    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }
    const TCycleSettings& Current() const { return FCurrent; }

private:
    TCycleSettings FCurrent;
    std::vector<TCycleSettings> FUndo;
    std::vector<TCycleSettings> FRedo;
};
