#pragma once
// A column of texts as a numpy array of Python strings; rows with the same text share one
// string object, so a million rows of few distinct reasons cost little.
#include <pybind11/numpy.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline pybind11::array TextColumn(const std::vector<std::string>& Texts) {
    const std::vector<pybind11::ssize_t> shape{static_cast<pybind11::ssize_t>(Texts.size())};
    pybind11::array column(pybind11::dtype("object"), shape);
    // numpy starts an object array with null pointers: each is set once, owning a reference.
    auto** cells = static_cast<PyObject**>(column.mutable_data());
    std::unordered_map<std::string_view, pybind11::str> strings;
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        // Neighbouring rows mostly say the same: no look-up for a repeat.
        if (i > 0 && Texts[i] == Texts[i - 1]) {
            cells[i] = cells[i - 1];
            Py_INCREF(cells[i]);
            continue;
        }
        auto it = strings.find(Texts[i]);
        if (it == strings.end()) it = strings.emplace(Texts[i], pybind11::str(Texts[i])).first;
        cells[i] = it->second.inc_ref().ptr();
    }
    return column;
}
