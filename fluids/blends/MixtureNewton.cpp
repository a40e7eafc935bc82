/*
 * Crout LU decomposition with scaled partial pivoting and the matching solve, which SolveNewton
 * uses to get each Newton correction from the Jacobian. LUDecompose overwrites the matrix with L
 * below the diagonal (unit diagonal implied) and U on and above it, and records one row swap per
 * column. LUSolve must receive that same matrix and pivot array.
 */
#include "MixtureNewton.h"

#include <cmath>
#include <utility>

namespace {

constexpr double TinyPivot = 1e-20;

} // namespace

bool LUDecompose(TNewtonMatrix& A, int n, TNewtonPivots& Pivots) {
    TNewtonVector scale; // 1 / largest element of each row
    for (int i = 0; i < n; ++i) {
        double big = 0.0;
        for (int j = 0; j < n; ++j)
            big = std::fmax(big, std::fabs(A[i][j]));
        // A zero row returns before A or Pivots has been touched.
        if (big == 0.0) return false;
        scale[i] = 1.0 / big;
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            double sum = A[i][j];
            for (int k = 0; k < i; ++k)
                sum -= A[i][k] * A[k][j];
            A[i][j] = sum;
        }
        double big = 0.0;
        int iMax = j;
        for (int i = j; i < n; ++i) {
            double sum = A[i][j];
            for (int k = 0; k < j; ++k)
                sum -= A[i][k] * A[k][j];
            A[i][j] = sum;
            // The pivot is chosen by size relative to each row's largest element. Rows (2, 100)
            // and (1, 1) give 0.02 and 1, so the second row wins although 2 > 1; on ties the later
            // row wins because of >=.
            const double figure = scale[i] * std::fabs(sum);
            if (figure >= big) {
                big = figure;
                iMax = i;
            }
        }
        if (iMax != j) {
            std::swap(A[iMax], A[j]);
            // Row j's scale moves with its row; scale[j] itself is not read again, since later
            // columns only look at rows below j.
            scale[iMax] = scale[j];
        }
        Pivots[j] = iMax;
        if (A[j][j] == 0.0) A[j][j] = TinyPivot;
        if (j != n - 1) {
            const double inverse = 1.0 / A[j][j];
            for (int i = j + 1; i < n; ++i)
                A[i][j] *= inverse;
        }
    }
    return true;
}

void LUSolve(const TNewtonMatrix& A, int n, const TNewtonPivots& Pivots, TNewtonVector& B) {
    int first = -1; // first non-zero element of B, so that leading zeros cost nothing
    for (int i = 0; i < n; ++i) {
        const int ip = Pivots[i];
        double sum = B[ip];
        // This completes the swap recorded for row i; the forward pass needs no division because L
        // has a unit diagonal.
        B[ip] = B[i];
        if (first >= 0)
            for (int j = first; j < i; ++j)
                sum -= A[i][j] * B[j];
        else if (sum != 0.0)
            first = i;
        B[i] = sum;
    }
    for (int i = n - 1; i >= 0; --i) {
        double sum = B[i];
        for (int j = i + 1; j < n; ++j)
            sum -= A[i][j] * B[j];
        // Back substitution divides by U's diagonal, which LUDecompose keeps non-zero.
        B[i] = sum / A[i][i];
    }
}
