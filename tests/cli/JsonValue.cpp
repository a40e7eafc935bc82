/*
 * Parses JSON text into a TJsonValue tree with a recursive-descent reader that moves a single
 * offset, FPos, through the text. Document reads one value and then allows only whitespace after
 * it. Value picks a branch from the first character, and Object and Array call Value again for
 * each member. Every syntax error throws std::runtime_error with the problem and the offset
 * reached. Strings may not contain escapes, and an object may not repeat a key.
 */
#include "JsonValue.h"

#include <cstdlib>

namespace {

class TReader {
public:
    // The reader holds a reference to Text, so the string must outlive it. ParseJson uses both
    // within one expression.
    explicit TReader(const std::string& Text) : FText(Text) {}

    TJsonValue Document() {
        TJsonValue v = Value();
        Blanks();
        // For "01", the number stops after '0', and the '1' at offset 1 fails here.
        if (FPos != FText.size()) Fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void Fail(const std::string& What) const {
        throw std::runtime_error("JSON: " + What + " at offset " + std::to_string(FPos));
    }
    void Blanks() {
        while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t' ||
                                       FText[FPos] == '\n' || FText[FPos] == '\r'))
            ++FPos;
    }
    // '\0' stands for the end of the text, so any test for a specific character fails there
    // instead of reading past the end.
    char Peek() const { return FPos < FText.size() ? FText[FPos] : '\0'; }
    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected '") + c + "'");
        ++FPos;
    }
    bool Literal(const char* Word) {
        const std::string w(Word);
        // compare clips the count at the end of the text, so a short tail simply does not match.
        // Only a prefix is checked: "nullx" matches null, and the 'x' fails later.
        if (FText.compare(FPos, w.size(), w) != 0) return false;
        FPos += w.size();
        return true;
    }

    TJsonValue Value() {
        Blanks();
        TJsonValue v;
        const char c = Peek();
        if (c == '{') return Object();
        if (c == '[') return Array();
        if (c == '"') {
            v.Kind = TJsonValue::TKind::String;
            v.String = String();
        } else if (Literal("true")) {
            v.Kind = TJsonValue::TKind::Bool;
            v.Bool = true;
        } else if (Literal("false")) {
            v.Kind = TJsonValue::TKind::Bool;
        } else if (Literal("null")) {
            v.Kind = TJsonValue::TKind::Null;
        } else {
            // Anything that does not start an object, array, string or literal is tried as a
            // number. If no digit follows, Number fails with "expected a value".
            v.Kind = TJsonValue::TKind::Number;
            v.Number = Number();
        }
        return v;
    }

    TJsonValue Object() {
        TJsonValue v;
        v.Kind = TJsonValue::TKind::Object;
        Expect('{');
        Blanks();
        if (Peek() == '}') {
            ++FPos;
            return v;
        }
        for (;;) {
            Blanks();
            const std::string key = String();
            // A repeated key is an error instead of overwriting the earlier value.
            if (v.Object.count(key)) Fail("key '" + key + "' twice");
            Blanks();
            Expect(':');
            v.Object[key] = Value();
            Blanks();
            if (Peek() == '}') {
                ++FPos;
                return v;
            }
            Expect(',');
        }
    }

    TJsonValue Array() {
        TJsonValue v;
        v.Kind = TJsonValue::TKind::Array;
        Expect('[');
        Blanks();
        if (Peek() == ']') {
            ++FPos;
            return v;
        }
        for (;;) {
            v.Array.push_back(Value());
            Blanks();
            if (Peek() == ']') {
                ++FPos;
                return v;
            }
            Expect(',');
        }
    }

    // ASCII only: the tool writes no escapes but a quote or backslash would be one.
    std::string String() {
        Expect('"');
        std::string s;
        while (Peek() != '"') {
            const char c = Peek();
            if (c == '\0' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
                Fail("unexpected character in a string");
            s += c;
            ++FPos;
        }
        // Skips the closing quote, because the loop stops only on '"'.
        ++FPos;
        return s;
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    double Number() {
        const std::size_t start = FPos;
        if (Peek() == '-') ++FPos;
        // A leading zero stands alone, so "012" reads as 0 and leaves "12" for the caller to
        // reject.
        if (Peek() == '0') {
            ++FPos;
        } else if (Digit(Peek())) {
            while (Digit(Peek()))
                ++FPos;
        } else {
            Fail("expected a value");
        }
        if (Peek() == '.') {
            ++FPos;
            if (!Digit(Peek())) Fail("digits after '.'");
            while (Digit(Peek()))
                ++FPos;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++FPos;
            if (Peek() == '+' || Peek() == '-') ++FPos;
            if (!Digit(Peek())) Fail("digits in the exponent");
            while (Digit(Peek()))
                ++FPos;
        }
        // The grammar is checked above, so strtod gets a complete number. For example, "-2.5e1"
        // gives -25.
        return std::strtod(FText.substr(start, FPos - start).c_str(), nullptr);
    }

    const std::string& FText;
    std::size_t FPos = 0;
};

} // namespace

double TJsonValue::Num() const {
    // Asking a non-number for its value throws std::logic_error, unlike parse errors, which throw
    // std::runtime_error.
    if (Kind != TKind::Number) throw std::logic_error("JSON value is not a number");
    return Number;
}

TJsonValue ParseJson(const std::string& Text) {
    return TReader(Text).Document();
}
