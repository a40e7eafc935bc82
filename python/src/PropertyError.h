#pragma once
// A value that cannot be computed: raised as frostline.PropertyError with the engine's one-line
// reason.
#include <stdexcept>

class EPropertyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
