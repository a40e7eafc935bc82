#pragma once
// R407A (R32/125/134a) on the Peng-Robinson mixture model.
#include "CPengRobinson.h"

class TRefrigR407A : public TPengRobinson {
public:
    TRefrigR407A();
};
