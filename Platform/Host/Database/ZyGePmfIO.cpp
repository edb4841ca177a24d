/*
 * Writes planes, matrices and arrays as bare values with no type tag, so data must be read by the
 * inFields overload that matches the outFields which wrote it, in the same order. The matrix and
 * array overloads hand their work to four templates. Apart from an array's count, single reads and
 * writes go unchecked: the filer's status at the end is the result, and readers fill locals that
 * reach the target if that status is eOk.
 */
#include "ZyGePmfIO.h"

#include "ZyDbPmfFiler.h"

#include "ZyGeMatrix2d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint2d.h"
#include "ZyGePoint3d.h"

namespace {

constexpr std::size_t kBytesPerDouble = 8;

// The callback's own result is not looked at, so a failed item does not stop the loop. An empty
// array writes just the count 0.
template <class Item, class Write>
Hosk::ErrorStatus writeArray(ZyDbPmfFiler* filer, const ZyArray<Item>& items, Write write)
{
    filer->writeUInt32(static_cast<std::uint32_t>(items.length()));
    for (int i = 0; i < items.length(); ++i) {
        write(items[i]);
    }
    return filer->filerStatus();
}

template <class Item, class Read>
Hosk::ErrorStatus readArray(ZyDbPmfFiler* filer, ZyArray<Item>& items, std::size_t bytesPerItem, Read read)
{
    std::uint32_t count = 0;
    // bytesPerItem must equal what one call of the callback consumes: 3D points pass 3 * 8 = 24,
    // so a count of 10 claims 240 bytes.
    if (filer->readCount(&count, bytesPerItem) != Hosk::eOk) {
        return filer->filerStatus();
    }
    // Sets the capacity, not the length, so the appends start at index 0. It comes after the count
    // check, so that a refused count reserves nothing.
    ZyArray<Item> result(static_cast<int>(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        // Value-initialised, so that a read that stores nothing still leaves a defined item to
        // append.
        Item item{};
        read(item);
        result.append(item);
    }
    if (filer->filerStatus() == Hosk::eOk) {
        items = std::move(result);
    }
    return filer->filerStatus();
}

template <class Matrix>
Hosk::ErrorStatus writeMatrix(ZyDbPmfFiler* filer, const Matrix& matrix)
{
    // Goes along each row before the next; readMatrix must keep the same nesting or the entries
    // come back transposed.
    for (const auto& row : matrix.entry) {
        for (double value : row) {
            filer->writeDouble(value);
        }
    }
    return filer->filerStatus();
}

template <class Matrix>
Hosk::ErrorStatus readMatrix(ZyDbPmfFiler* filer, Matrix& matrix)
{
    // Reading goes into a copy, so a failure halfway cannot leave the target with a mix of old and
    // new entries.
    Matrix read = matrix;
    for (auto& row : read.entry) {
        for (double& value : row) {
            filer->readDouble(&value);
        }
    }
    if (filer->filerStatus() == Hosk::eOk) {
        matrix = read;
    }
    return filer->filerStatus();
}

} // namespace

namespace ZyGePmfIO {

Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyGePlane& plane)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    plane.getCoordSystem(origin, xAxis, yAxis);
    filer->writePoint3d(origin);
    filer->writeVector3d(xAxis);
    return filer->writeVector3d(yAxis);
}

Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyGePlane& plane)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    filer->readPoint3d(&origin);
    filer->readVector3d(&xAxis);
    filer->readVector3d(&yAxis);
    if (filer->filerStatus() == Hosk::eOk) {
        // Set in one step once the origin and both axes are in.
        plane.set(origin, xAxis, yAxis);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyGeMatrix3d& matrix)
{
    return writeMatrix(filer, matrix);
}

Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyGeMatrix3d& matrix)
{
    return readMatrix(filer, matrix);
}

Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyGeMatrix2d& matrix)
{
    return writeMatrix(filer, matrix);
}

Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyGeMatrix2d& matrix)
{
    return readMatrix(filer, matrix);
}

Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyArray<std::int32_t>& values)
{
    return writeArray(filer, values, [filer](std::int32_t value) { filer->writeInt32(value); });
}

Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyArray<std::int32_t>& values)
{
    return readArray(filer, values, sizeof(std::int32_t), [filer](std::int32_t& value) { filer->readInt32(&value); });
}

Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyArray<double>& values)
{
    return writeArray(filer, values, [filer](double value) { filer->writeDouble(value); });
}

Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyArray<double>& values)
{
    return readArray(filer, values, kBytesPerDouble, [filer](double& value) { filer->readDouble(&value); });
}

Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyArray<ZyGePoint2d>& points)
{
    return writeArray(filer, points, [filer](const ZyGePoint2d& point) { filer->writePoint2d(point); });
}

Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyArray<ZyGePoint2d>& points)
{
    return readArray(filer, points, 2 * kBytesPerDouble, [filer](ZyGePoint2d& point) { filer->readPoint2d(&point); });
}

Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyArray<ZyGePoint3d>& points)
{
    return writeArray(filer, points, [filer](const ZyGePoint3d& point) { filer->writePoint3d(point); });
}

Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyArray<ZyGePoint3d>& points)
{
    return readArray(filer, points, 3 * kBytesPerDouble, [filer](ZyGePoint3d& point) { filer->readPoint3d(&point); });
}

} // namespace ZyGePmfIO
