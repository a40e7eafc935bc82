/*
 * Out-of-line raise that turns a math fault message into EMathError.
 */
#include "EngineMath.h"

namespace kiv {

void RaiseMathError(const char* what) {
    throw EMathError(what);
}

} // namespace kiv
