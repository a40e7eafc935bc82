#include "BigPageColumn.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

namespace py = pybind11;

namespace {

constexpr std::size_t BigPage = std::size_t{2} << 20;

/// Freed memory kept for the next columns at most: a million-row sweep's columns and a little.
constexpr std::size_t KeptBytes = std::size_t{256} << 20;

std::size_t BigPages(std::size_t Bytes) {
    return (std::max<std::size_t>(Bytes, 1) + BigPage - 1) / BigPage * BigPage;
}

void* MapBigPages(std::size_t Bytes) {
    // Mapped one page larger and trimmed, so that the memory starts on a big page.
    const std::size_t mapped = Bytes + BigPage;
    void* m = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(m);
    const std::uintptr_t aligned = (start + BigPage - 1) / BigPage * BigPage;
    if (aligned > start) munmap(m, aligned - start);
    if (const std::uintptr_t end = start + mapped; end > aligned + Bytes)
        munmap(reinterpret_cast<void*>(aligned + Bytes), end - aligned - Bytes);
    void* data = reinterpret_cast<void*>(aligned);
    // Only advice: without it the memory works the same, in small pages.
    madvise(data, Bytes, MADV_HUGEPAGE);
    return data;
}

/// Freed blocks, the latest first, up to KeptBytes; the oldest go back to the system.
class TKeptBlocks {
public:
    void* Take(std::size_t Bytes) {
        const std::lock_guard lock(FMutex);
        const auto it = std::find_if(FBlocks.begin(), FBlocks.end(),
                                     [&](const auto& b) { return b.second == Bytes; });
        if (it == FBlocks.end()) return nullptr;
        void* data = it->first;
        FBytes -= Bytes;
        FBlocks.erase(it);
        return data;
    }

    void Give(void* Data, std::size_t Bytes) {
        if (Bytes > KeptBytes) {
            munmap(Data, Bytes);
            return;
        }
        const std::lock_guard lock(FMutex);
        FBlocks.emplace_front(Data, Bytes);
        FBytes += Bytes;
        while (FBytes > KeptBytes) {
            munmap(FBlocks.back().first, FBlocks.back().second);
            FBytes -= FBlocks.back().second;
            FBlocks.pop_back();
        }
    }

private:
    std::mutex FMutex;
    std::deque<std::pair<void*, std::size_t>> FBlocks;
    std::size_t FBytes = 0;
};

/// Never destroyed: columns may be freed while the interpreter shuts down.
TKeptBlocks& KeptBlocks() {
    static auto* kept = new TKeptBlocks;
    return *kept;
}

/// The memory of a column and what it holds, freed when numpy lets go of the column.
struct TColumnMemory {
    TBigPageMemory Memory;
    std::size_t Objects; ///< cells that are PyObject pointers, each owning a reference or null

    static void Free(void* Column) {
        auto* c = static_cast<TColumnMemory*>(Column);
        auto** cells = static_cast<PyObject**>(c->Memory.Data());
        for (std::size_t i = 0; i < c->Objects; ++i)
            Py_XDECREF(cells[i]);
        delete c;
    }
};

} // namespace

TBigPageMemory::TBigPageMemory(std::size_t Bytes) : FBytes(BigPages(Bytes)) {
    FData = KeptBlocks().Take(FBytes);
    if (!FData) FData = MapBigPages(FBytes);
}

TBigPageMemory::~TBigPageMemory() {
    KeptBlocks().Give(FData, FBytes);
}

py::array BigPageColumn(const py::dtype& Type, std::size_t Count) {
    const std::size_t bytes = Count * static_cast<std::size_t>(Type.itemsize());
    const std::size_t objects = Type.kind() == 'O' ? Count : 0;
    auto memory = std::unique_ptr<TColumnMemory>(new TColumnMemory{TBigPageMemory(bytes), 0});
    void* data = memory->Memory.Data();
    if (objects) {
        std::memset(data, 0, bytes);
        memory->Objects = objects;
    }
    const py::capsule owner(memory.get(), &TColumnMemory::Free);
    memory.release();
    const std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(Count)};
    return py::array(Type, shape, data, owner);
}
