#pragma once
// A strict reader of JSON: the grammar of RFC 8259 and nothing more (no NaN, no trailing
// commas, no comments), so that what a JSON library would refuse fails here too. It reads case
// files, and the tests read the tool's output with it. Nesting is bounded, so a hostile file
// cannot exhaust the stack.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct TJsonValue {
    enum class TKind { Null, Bool, Number, String, Array, Object };
    TKind Kind = TKind::Null;
    bool Bool = false;
    double Number = 0;
    std::string String;
    std::vector<TJsonValue> Array;
    std::map<std::string, TJsonValue> Object;

    bool IsNull() const { return Kind == TKind::Null; }
    bool Has(const std::string& Key) const { return Object.count(Key) > 0; }
    /// Member of an object; throws std::out_of_range when missing.
    const TJsonValue& operator[](const std::string& Key) const { return Object.at(Key); }
    const TJsonValue& operator[](std::size_t Index) const { return Array.at(Index); }
    /// The number of a Number value; throws std::logic_error for other kinds.
    double Num() const;
};

/// Deepest nesting of arrays and objects read.
inline constexpr int MaxJsonDepth = 64;

/// Throws std::runtime_error naming the offset of the first fault.
TJsonValue ParseJson(const std::string& Text);
