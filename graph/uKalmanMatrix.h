#pragma once
// Small square matrices of fixed size held by value, for the position filter. Sizes are compile-time
// constants so the loops unroll and nothing is allocated per sample. Stored by rows.
#include <array>
#include <cmath>

template <int N> struct TFixedMatrix {
    std::array<double, N * N> m{};

    double& operator()(int row, int column) { return m[size_t(row * N + column)]; }
    double operator()(int row, int column) const { return m[size_t(row * N + column)]; }

    static TFixedMatrix Identity()
    {
        TFixedMatrix result;
        for (int i = 0; i < N; ++i)
            result(i, i) = 1.0;
        return result;
    }
    static TFixedMatrix Diagonal(const std::array<double, N>& values)
    {
        TFixedMatrix result;
        for (int i = 0; i < N; ++i)
            result(i, i) = values[size_t(i)];
        return result;
    }
};

template <int N> using TFixedVector = std::array<double, static_cast<size_t>(N)>;

using TMatrix9 = TFixedMatrix<9>;
using TVector9 = TFixedVector<9>;

/// C = A B. The result is a new matrix, so it may be assigned to one of the inputs.
template <int N> TFixedMatrix<N> MatMul(const TFixedMatrix<N>& a, const TFixedMatrix<N>& b)
{
    TFixedMatrix<N> c;
    for (int i = 0; i < N; ++i)
        for (int k = 0; k < N; ++k) {
            const double aik = a(i, k);
            // The filter's matrices are mostly zeros (block-diagonal, or a transition): skipping them is
            // exact for finite values and saves most of the work.
            if (aik == 0.0) continue;
            for (int j = 0; j < N; ++j)
                c(i, j) += aik * b(k, j);
        }
    return c;
}

/// C = A^T B.
template <int N> TFixedMatrix<N> MatMulTransposed(const TFixedMatrix<N>& a, const TFixedMatrix<N>& b)
{
    TFixedMatrix<N> c;
    for (int k = 0; k < N; ++k)
        for (int i = 0; i < N; ++i) {
            const double aki = a(k, i);
            for (int j = 0; j < N; ++j)
                c(i, j) += aki * b(k, j);
        }
    return c;
}

/// C = A B^T (dot products of rows; MatMul with a transposed copy is faster when B is reused).
template <int N> TFixedMatrix<N> MatMulByTransposed(const TFixedMatrix<N>& a, const TFixedMatrix<N>& b)
{
    TFixedMatrix<N> c;
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            double sum = 0.0;
            for (int k = 0; k < N; ++k)
                sum += a(i, k) * b(j, k);
            c(i, j) = sum;
        }
    return c;
}

template <int N> TFixedMatrix<N> Transposed(const TFixedMatrix<N>& a)
{
    TFixedMatrix<N> t;
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            t(j, i) = a(i, j);
    return t;
}

template <int N> TFixedMatrix<N> MatAdd(const TFixedMatrix<N>& a, const TFixedMatrix<N>& b)
{
    TFixedMatrix<N> c;
    for (int i = 0; i < N * N; ++i)
        c.m[size_t(i)] = a.m[size_t(i)] + b.m[size_t(i)];
    return c;
}

template <int N> TFixedMatrix<N> MatSub(const TFixedMatrix<N>& a, const TFixedMatrix<N>& b)
{
    TFixedMatrix<N> c;
    for (int i = 0; i < N * N; ++i)
        c.m[size_t(i)] = a.m[size_t(i)] - b.m[size_t(i)];
    return c;
}

/// A += B.
template <int N> void AddInPlace(TFixedMatrix<N>& a, const TFixedMatrix<N>& b)
{
    for (int i = 0; i < N * N; ++i)
        a.m[size_t(i)] += b.m[size_t(i)];
}

/// A -= B.
template <int N> void SubtractInPlace(TFixedMatrix<N>& a, const TFixedMatrix<N>& b)
{
    for (int i = 0; i < N * N; ++i)
        a.m[size_t(i)] -= b.m[size_t(i)];
}

/// y = A x.
template <int N> TFixedVector<N> MatVec(const TFixedMatrix<N>& a, const TFixedVector<N>& x)
{
    TFixedVector<N> y{};
    for (int i = 0; i < N; ++i) {
        double sum = 0.0;
        for (int j = 0; j < N; ++j)
            sum += a(i, j) * x[size_t(j)];
        y[size_t(i)] = sum;
    }
    return y;
}

/// Inverts \a a in place by Gauss-Jordan elimination with pivots taken on the diagonal: each step takes the
/// unused diagonal element of largest magnitude (the later one on a tie). True when the matrix is singular
/// (a pivot below 1e-12, or not a number); \a a is then partly transformed and must not be used.
template <int N> bool MatInvert(TFixedMatrix<N>& a)
{
    std::array<bool, N> used{};
    for (int step = 0; step < N; ++step) {
        int pivot = -1;
        double largest = -1.0;
        for (int i = 0; i < N; ++i) {
            const double magnitude = std::fabs(a(i, i));
            if (!used[size_t(i)] && magnitude >= largest) {
                largest = magnitude;
                pivot = i;
            }
        }
        if (pivot < 0 || !(largest >= 1e-12)) return true;
        used[size_t(pivot)] = true;
        std::array<double, N> column;
        for (int i = 0; i < N; ++i) {
            column[size_t(i)] = a(i, pivot);
            a(i, pivot) = 0.0;
        }
        a(pivot, pivot) = 1.0;
        const double divisor = column[size_t(pivot)];
        std::array<double, N> pivotRow;
        for (int j = 0; j < N; ++j)
            pivotRow[size_t(j)] = a(pivot, j) /= divisor;
        for (int i = 0; i < N; ++i) {
            const double factor = column[size_t(i)];
            if (i == pivot || factor == 0.0) continue; // a zero factor subtracts nothing
            for (int j = 0; j < N; ++j)
                a(i, j) -= pivotRow[size_t(j)] * factor;
        }
    }
    return false;
}
