#pragma once
// Dense linear algebra and the Newton driver of the mixture model's phase-equilibrium solvers.
// Every array has a fixed size, so no iteration allocates.
#include <array>

/// Unknowns of the largest system: a temperature (or pressure) and the compositions of two
/// phases of 12 components, each without its last element.
inline constexpr int MaxNewtonUnknowns = 23;

using TNewtonVector = std::array<double, MaxNewtonUnknowns>;
using TNewtonMatrix = std::array<TNewtonVector, MaxNewtonUnknowns>;
using TNewtonPivots = std::array<int, MaxNewtonUnknowns>;

/// Crout decomposition of A[0..n-1][0..n-1] in place, with implicit (scaled) partial pivoting.
/// Returns false for a singular matrix (a row of zeros); a zero pivot is replaced by 1e-20.
bool LUDecompose(TNewtonMatrix& A, int n, TNewtonPivots& Pivots);

/// Solves A x = B with the decomposition of LUDecompose; B is replaced by x.
void LUSolve(const TNewtonMatrix& A, int n, const TNewtonPivots& Pivots, TNewtonVector& B);

enum class TNewtonOutcome { Converged, Singular, NotConverged };

/// Iteration k = 1, 2, ... takes the step lambda = 1 - DampingC / k of the Newton correction.
/// Iteration Limit is never accepted, converged or not, so it is not run at all.
struct TNewtonLimits {
    int Limit;
    double DampingC; ///< 0 for undamped steps
};

/// Newton iteration on a System that supplies
///   int Size() const;
///   void Residual(const TNewtonVector& u, TNewtonVector& F);
///   void Jacobian(const TNewtonVector& u, const TNewtonVector& F, TNewtonMatrix& J);
///   bool Converged(const TNewtonVector& u, const TNewtonVector& Step) const;
///                                // on the undamped correction, u after the step
/// u holds the start on entry and the last iterate on return.
template <class TSystem>
TNewtonOutcome SolveNewton(TSystem& System, TNewtonVector& u, const TNewtonLimits& Limits) {
    const int n = System.Size();
    TNewtonVector F;
    TNewtonVector step;
    TNewtonMatrix J;
    TNewtonPivots pivots;
    for (int k = 1; k < Limits.Limit; ++k) {
        System.Residual(u, F);
        System.Jacobian(u, F, J);
        if (!LUDecompose(J, n, pivots)) return TNewtonOutcome::Singular;
        for (int i = 0; i < n; ++i)
            step[i] = -F[i];
        LUSolve(J, n, pivots, step);
        const double lambda = 1.0 - Limits.DampingC / k;
        for (int i = 0; i < n; ++i)
            u[i] += lambda * step[i];
        if (System.Converged(u, step)) return TNewtonOutcome::Converged;
    }
    return TNewtonOutcome::NotConverged;
}
