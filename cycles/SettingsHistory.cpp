/*
 * Keeps the present settings with undo and redo stacks. Commit pushes the old present onto the
 * undo stack, dropping the oldest entry beyond MaxSteps. Undo and Redo move the present between
 * the two stacks.
 */
#include "SettingsHistory.h"

bool TSettingsHistory::Commit(const TCycleSettings& Now) {
    if (Now == FCurrent) return false;
    FUndo.push_back(FCurrent);
    if (FUndo.size() > MaxSteps) FUndo.erase(FUndo.begin());
    FRedo.clear();
    FCurrent = Now;
    return true;
}

std::optional<TCycleSettings> TSettingsHistory::Undo() {
    if (FUndo.empty()) return std::nullopt;
    FRedo.push_back(FCurrent);
    FCurrent = FUndo.back();
    FUndo.pop_back();
    return FCurrent;
}

std::optional<TCycleSettings> TSettingsHistory::Redo() {
    if (FRedo.empty()) return std::nullopt;
    FUndo.push_back(FCurrent);
    FCurrent = FRedo.back();
    FRedo.pop_back();
    return FCurrent;
}
