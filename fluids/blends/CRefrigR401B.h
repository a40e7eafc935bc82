#pragma once
// R401B (R22/152a/124) on the Peng-Robinson mixture model alone.
#include "CPengRobinson.h"

class TRefrigR401B : public TPengRobinson {
public:
    TRefrigR401B();
};
