#pragma once
// R402B (R125/290/22) on the Peng-Robinson mixture model alone.
#include "CPengRobinson.h"

class TRefrigR402B : public TPengRobinson {
public:
    TRefrigR402B();
};
