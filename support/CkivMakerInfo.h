#pragma once

#include "kivTr.h"

// Who makes the program and how to reach them, as the About window shows it.
inline constexpr const char* kivMakerName = kivTrNoop("The Frostline Project");
inline constexpr const char* kivMakerLine =
    kivTrNoop("Open-source calculator for transcritical CO2 cycles");
inline constexpr const char* kivMakerEMail = "frostline@example.org";
inline constexpr const char* kivMakerWeb = "https://frostline.example.org";
