#pragma once
// R401C (R22/152a/124) on the Peng-Robinson mixture model alone.
#include "CPengRobinson.h"

class TRefrigR401C : public TPengRobinson {
public:
    TRefrigR401C();
};
