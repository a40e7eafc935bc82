#pragma once
// R407B (R32/125/134a) on the Peng-Robinson mixture model.
#include "CPengRobinson.h"

class TRefrigR407B : public TPengRobinson {
public:
    TRefrigR407B();
};
