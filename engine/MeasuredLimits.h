#pragma once
// What the measurement of each fluid of the native catalogue against the reference tables
// decided (docs/fluids.md, printed by tests/fluids/fluids_measure --envelopes and checked
// against it by fluids_tests): the ranges in which it meets its accuracy targets, and how a
// model of the vapour answers a compressed liquid. CreateNativeRefrigerant installs them.
#include "CRefrigerant.h"

#include <string_view>
#include <vector>

struct TMeasuredLimits {
    std::string_view RNumber;
    TAccuracyEnvelope Envelope;
    TLiquidModel Liquid = TLiquidModel::None; ///< for models whose liquid is not the equation's
    TLiquidDomain LiquidDomain;               ///< where the compressed liquid holds
};

/// One row per fluid measured.
const std::vector<TMeasuredLimits>& MeasuredLimits();

/// Gives Model the envelope and the liquid branch of its row, if it has one.
void InstallMeasuredLimits(TRefrigerant& Model);
