/*
 * Writes an outcome as one JSON object by joining strings: the variant, the parameters converted
 * to SI by OptionToSI, the state points, and the results chosen by roJson and Shows, followed by
 * the warnings as an array. Only the warning texts go through JsonString; keys and numbers are
 * written directly.
 */
#include "CycleJson.h"

#include "CycleResults.h"
#include "NumberText.h"
#include "kivUnitConv.h"

#include <cmath>

namespace {

/// JSON has no NaN or infinity: those are null.
std::string JsonNumber(double Value) {
    // A step that could not compute leaves NaN, which is written as null.
    return std::isfinite(Value) ? FormatShortest(Value) : "null";
}

/// A JSON string: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view Text) {
    std::string out = "\"";
    for (const char c : Text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (static_cast<unsigned char>(c) < 0x20)
            out += ' ';
        else
            out += c;
    }
    return out + "\"";
}

/// JSON's literals, no words of a language.
std::string JsonBool(bool Value) {
    return Value ? ToolText("true") : ToolText("false");
}

std::string JsonPair(std::string_view Key, const std::string& Value) {
    return "\"" + std::string(Key) + "\": " + Value;
}

std::string JsonParameters(const TCycleSettings& s) {
    std::string text;
    for (const TCycleOptionInfo& o : CycleOptions)
        if (AppliesTo(o.Option, s.Variant))
            text += JsonPair(o.Name, JsonNumber(OptionToSI(o.Option, s[o.Option]))) + ", ";
    // "controlled" always follows, so each option pair ends in ", ".
    text += JsonPair(ToolText("controlled"), JsonBool(s.Controlled));
    // The plant's size, so that the object is a case that reads back whole.
    if (s.Capacity)
        text += ", " + JsonPair(ToolText("capacity"), JsonNumber(s.Capacity->kW * kiv::JPerKJ)) +
                ", " + JsonPair(ToolText("heating"), JsonBool(s.Capacity->Heating));
    return "{" + text + "}";
}

std::string JsonPoint(const TStatePoint& p) {
    // A scheme of 0 is written as null.
    return "{" + JsonPair("slot", std::to_string(p.Slot)) + ", " +
           JsonPair(ToolText("scheme"), p.Scheme ? std::to_string(p.Scheme) : "null") + ", " +
           JsonPair("T", JsonNumber(p.T)) + ", " + JsonPair("P", JsonNumber(p.P)) + ", " +
           JsonPair("V", JsonNumber(p.V)) + ", " + JsonPair("H", JsonNumber(p.H)) + ", " +
           JsonPair("S", JsonNumber(p.S)) + "}";
}

std::string JsonResults(const TCycleSummary& s, const TCycleSettings& Used) {
    std::string text;
    for (const TCycleResultInfo& r : CycleResults()) {
        if (!(r.Outputs & roJson) || !Shows(r, Used)) continue;
        const double value = r.Value(s);
        text += JsonPair(r.Key,
                         r.Unit == TResultUnit::Flag ? JsonBool(value != 0) : JsonNumber(value)) +
                ", ";
    }
    std::string warnings;
    for (const std::string& w : s.Warnings)
        warnings += (warnings.empty() ? "" : ", ") + JsonString(w);
    return "{" + text + JsonPair(ToolText("warnings"), "[" + warnings + "]") + "}";
}

} // namespace

std::string CycleJson(const TCycleOutcome& Outcome) {
    const TCycleVariant v = Outcome.Used.Variant;
    std::string text = "{\n  " +
                       JsonPair(ToolText("variant"), "\"" + std::string(VariantName(v)) + "\"") +
                       ",\n  " + JsonPair(ToolText("parameters"), JsonParameters(Outcome.Used)) +
                       ToolText(",\n  \"points\": [");
    for (std::size_t i = 0; i < Outcome.Points.size(); ++i)
        text += (i ? ",\n    " : "\n    ") + JsonPoint(Outcome.Points[i]);
    return text + "\n  ],\n  " +
           JsonPair(ToolText("results"), JsonResults(Outcome.Summary, Outcome.Used)) + "\n}\n";
}
