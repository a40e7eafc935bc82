#pragma once
// A column of texts filled row by row by several threads, handed to Python as a numpy array
// of strings. Each distinct text is kept once and each row holds only its text's number, so a
// million rows of a few hundred distinct warnings cost four bytes a row, not a string each.
#include "BigPageColumn.h"

#include <pybind11/numpy.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TTextRows {
public:
    /// Every row must be set once (Set or Clear) before Column is called.
    explicit TTextRows(std::size_t Count)
        : FCount(Count), FMemory(Count * sizeof(std::uint32_t)),
          FRows(static_cast<std::uint32_t*>(FMemory.Data())) {}

    /// Any thread, each row once.
    void Clear(std::size_t Row) { FRows[Row] = NoText; }

    /// Any thread, each row once; "" is no text.
    void Set(std::size_t Row, std::string_view Text) {
        if (Text.empty()) return Clear(Row);
        const std::lock_guard lock(FMutex);
        auto it = FNumbers.find(Text);
        if (it == FNumbers.end()) {
            FTexts.push_back(std::make_unique<std::string>(Text));
            it = FNumbers.emplace(*FTexts.back(), static_cast<std::uint32_t>(FTexts.size())).first;
        }
        FRows[Row] = it->second;
    }

    /// The rows as a numpy array of Python strings ("" where none); rows of the same text share
    /// one string object. Needs the interpreter lock.
    pybind11::array Column() const {
        std::vector<pybind11::str> strings{pybind11::str("")};
        for (const auto& text : FTexts)
            strings.emplace_back(*text);
        pybind11::array column = BigPageColumn(pybind11::dtype("object"), FCount);
        auto** cells = static_cast<PyObject**>(column.mutable_data());
        for (std::size_t i = 0; i < FCount; ++i)
            cells[i] = strings[FRows[i]].inc_ref().ptr();
        return column;
    }

private:
    static constexpr std::uint32_t NoText = 0;

    std::size_t FCount;
    TBigPageMemory FMemory;
    std::uint32_t* FRows; ///< 0 or the text's place in FTexts plus one
    std::mutex FMutex;
    std::vector<std::unique_ptr<std::string>> FTexts; ///< stable, FNumbers views them
    std::unordered_map<std::string_view, std::uint32_t> FNumbers;
};
