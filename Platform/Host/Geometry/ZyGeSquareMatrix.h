/*
 * Works on raw N x N arrays of doubles whose size the compiler deduces from the argument, so no
 * function keeps any state. Identity, product, transposition, inversion and comparison treat the
 * whole array, while columnDot, isUniScaledOrtho and greatestAxisLength read only the linear part,
 * whose columns are the axes. Functions that compute new contents from old ones finish in local
 * arrays first and copy at the end.
 */
#pragma once

// Private to the library: the operations that the 2D and 3D matrices share, written once for N x N arrays.

#include <cmath>
#include <utility>

namespace ZyGeSquareMatrix {

template <int N>
void setIdentity(double (&m)[N][N])
{
    for (int row = 0; row < N; ++row)
        for (int column = 0; column < N; ++column)
            m[row][column] = row == column ? 1.0 : 0.0;
}

template <int N>
void multiply(const double (&left)[N][N], const double (&right)[N][N], double (&result)[N][N])
{
    // The product is built apart from the arguments so that result may be the same array as left
    // or right. Writing into result directly would overwrite entries that later sums still read.
    double product[N][N];
    for (int row = 0; row < N; ++row)
        for (int column = 0; column < N; ++column) {
            double sum = 0.0;
            for (int k = 0; k < N; ++k)
                sum += left[row][k] * right[k][column];
            product[row][column] = sum;
        }
    for (int row = 0; row < N; ++row)
        for (int column = 0; column < N; ++column)
            result[row][column] = product[row][column];
}

template <int N>
void transpose(double (&m)[N][N])
{
    // Starting to the right of the diagonal swaps each pair once; a pass over the whole array
    // would swap every pair back.
    for (int row = 0; row < N; ++row)
        for (int column = row + 1; column < N; ++column)
            std::swap(m[row][column], m[column][row]);
}

// Gauss-Jordan elimination with partial pivoting; false (m unchanged) for a singular matrix.
template <int N>
bool invert(double (&m)[N][N])
{
    // The row operations that turn work into the identity turn the identity in inverse into the
    // inverse. m is written only after the last column, which is what leaves it unchanged on
    // failure.
    double work[N][N];
    double inverse[N][N];
    for (int row = 0; row < N; ++row)
        for (int column = 0; column < N; ++column)
            work[row][column] = m[row][column];
    setIdentity(inverse);
    for (int column = 0; column < N; ++column) {
        // The largest remaining entry of the column becomes the pivot, which limits the growth of
        // rounding errors. It also handles a zero on the diagonal: {0, 1}, {1, 0} is invertible,
        // but its first pivot is only found in the second row.
        int pivot = column;
        for (int row = column + 1; row < N; ++row)
            if (std::fabs(work[row][column]) > std::fabs(work[pivot][column]))
                pivot = row;
        // Only an exact zero counts as singular, so a nearly singular matrix is still inverted and
        // gets very large entries. An infinite or NaN pivot is refused as well.
        if (work[pivot][column] == 0.0 || !std::isfinite(work[pivot][column]))
            return false;
        if (pivot != column)
            for (int k = 0; k < N; ++k) {
                std::swap(work[pivot][k], work[column][k]);
                std::swap(inverse[pivot][k], inverse[column][k]);
            }
        const double scale = 1.0 / work[column][column];
        for (int k = 0; k < N; ++k) {
            work[column][k] *= scale;
            inverse[column][k] *= scale;
        }
        for (int row = 0; row < N; ++row) {
            if (row == column || work[row][column] == 0.0)
                continue;
            // The factor is copied because the loop clears work[row][column] on its way; reading
            // it there would leave the later columns unreduced.
            const double factor = work[row][column];
            for (int k = 0; k < N; ++k) {
                work[row][k] -= factor * work[column][k];
                inverse[row][k] -= factor * inverse[column][k];
            }
        }
    }
    for (int row = 0; row < N; ++row)
        for (int column = 0; column < N; ++column)
            m[row][column] = inverse[row][column];
    return true;
}

template <int N>
bool isEqual(const double (&a)[N][N], const double (&b)[N][N], double tolerance)
{
    // The negated comparison makes a NaN entry unequal to everything, itself included.
    for (int row = 0; row < N; ++row)
        for (int column = 0; column < N; ++column)
            if (!(std::fabs(a[row][column] - b[row][column]) <= tolerance))
                return false;
    return true;
}

// The columns of the linear part (the first N - 1 columns, without the last row) as axis vectors.
template <int N>
double columnDot(const double (&m)[N][N], int a, int b)
{
    double sum = 0.0;
    for (int row = 0; row < N - 1; ++row)
        sum += m[row][a] * m[row][b];
    return sum;
}

// Orthogonal axes of one common length, judged by the vector tolerance relative to that length.
template <int N>
bool isUniScaledOrtho(const double (&m)[N][N], double tolerance)
{
    // Squared lengths are compared, so the tolerance acts on squares. With axes of length 2 and
    // 2.001 and a tolerance of 1e-3, the squares differ by 0.004001, just over the allowed 0.004,
    // and the test fails.
    const double reference = columnDot(m, 0, 0);
    if (!(reference > 0.0))
        return false;
    for (int a = 0; a < N - 1; ++a) {
        if (!(std::fabs(columnDot(m, a, a) - reference) <= tolerance * reference))
            return false;
        for (int b = a + 1; b < N - 1; ++b)
            if (!(std::fabs(columnDot(m, a, b)) <= tolerance * reference))
                return false;
    }
    return true;
}

template <int N>
double greatestAxisLength(const double (&m)[N][N])
{
    double greatest = 0.0;
    for (int a = 0; a < N - 1; ++a)
        greatest = std::fmax(greatest, std::sqrt(columnDot(m, a, a)));
    return greatest;
}

} // namespace ZyGeSquareMatrix
