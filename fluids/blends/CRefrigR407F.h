#pragma once
// R407F (R32/125/134a) on the Peng-Robinson mixture model.
#include "CPengRobinson.h"

class TRefrigR407F : public TPengRobinson {
public:
    TRefrigR407F();
};
