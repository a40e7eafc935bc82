#pragma once
// Columns of many rows in memory of 2 MB pages, kept for the next study when freed. A
// million-row column in ordinary 4 kB pages takes thousands of page faults when first written,
// and memory just handed out by the system is slow to touch at all on a virtual machine (the
// host backs each page on first use); studies ask for columns of the same sizes again and again.
#include <pybind11/numpy.h>

#include <cstddef>

/// Memory of at least Bytes in big pages where the system grants them. Its contents are
/// undefined: memory kept from an earlier column still holds that column's bytes.
class TBigPageMemory {
public:
    explicit TBigPageMemory(std::size_t Bytes);
    ~TBigPageMemory();
    TBigPageMemory(const TBigPageMemory&) = delete;
    TBigPageMemory& operator=(const TBigPageMemory&) = delete;

    void* Data() const { return FData; }

private:
    std::size_t FBytes;
    void* FData;
};

/// A 1-D numpy array of Count elements of Type over big pages. Numbers are undefined until
/// written: the caller writes every cell. Object cells start as null pointers, and the array
/// owns one reference for each cell set.
pybind11::array BigPageColumn(const pybind11::dtype& Type, std::size_t Count);
