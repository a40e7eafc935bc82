/*
 * Parses JSON text by recursive descent: ParseJson builds a TReader over the text, and Document
 * reads one value and then allows only blanks up to the end. Value picks Object, Array, String, a
 * literal or Number from the first non-blank character, and Object and Array call Value again for
 * their members. FDepth counts the containers open around the current value to cap recursion at
 * MaxJsonDepth. All methods share the cursor FPos, and every failure throws std::runtime_error
 * carrying the offset where reading stopped.
 */
#include "JsonValue.h"

#include "CycleOptions.h"

#include <cstdlib>

namespace {

class TReader {
public:
    explicit TReader(const std::string& Text) : FText(Text) {}

    TJsonValue Document() {
        TJsonValue v = Value();
        Blanks();
        // A value followed by anything but blanks fails here, so "[1] x" is refused after the
        // array has been read.
        if (FPos != FText.size()) Fail(ToolText("text after the value"));
        return v;
    }

private:
    [[noreturn]] void Fail(std::string_view What) const {
        throw std::runtime_error(std::string(ToolText("JSON: ")).append(What) +
                                 std::string(ToolText(" at offset ")) + std::to_string(FPos));
    }
    void Blanks() {
        while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t' ||
                                       FText[FPos] == '\n' || FText[FPos] == '\r'))
            ++FPos;
    }
    // Returning '\0' at the end lets every loop stop without its own bounds check; String rejects
    // '\0', so an unterminated string fails instead of looping.
    char Peek() const { return FPos < FText.size() ? FText[FPos] : '\0'; }
    void Expect(char c) {
        if (Peek() != c) Fail(std::string(ToolText("expected '")) + c + "'");
        ++FPos;
    }
    // substr clamps at the end of the text, so a cut-off "tru" does not match and falls through to
    // Number, which fails with "expected a value".
    bool Literal(std::string_view w) {
        if (std::string_view(FText).substr(FPos, w.size()) != w) return false;
        FPos += w.size();
        return true;
    }

    TJsonValue Value() {
        Blanks();
        // The check runs before scalars as well as containers, so with MaxJsonDepth 64 a number
        // inside 64 nested arrays already fails, while 63 levels pass.
        if (FDepth >= MaxJsonDepth)
            Fail(std::string(ToolText("nesting deeper than ")) + std::to_string(MaxJsonDepth));
        TJsonValue v;
        const char c = Peek();
        if (c == '{' || c == '[') {
            ++FDepth;
            TJsonValue nested = c == '{' ? Object() : Array();
            --FDepth;
            return nested;
        }
        if (c == '"') {
            v.Kind = TJsonValue::TKind::String;
            v.String = String();
        } else if (Literal(ToolText("true"))) {
            v.Kind = TJsonValue::TKind::Bool;
            v.Bool = true;
        } else if (Literal(ToolText("false"))) {
            // Bool keeps its default false, so only the kind needs setting.
            v.Kind = TJsonValue::TKind::Bool;
        } else if (Literal(ToolText("null"))) {
            v.Kind = TJsonValue::TKind::Null;
        } else {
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
            // String demands an opening quote, so a non-string key fails, and so does a comma
            // directly before '}'.
            const std::string key = String();
            // A repeated key is an error rather than being overwritten by its last occurrence.
            if (v.Object.count(key))
                Fail(std::string(ToolText("key '")) + key + std::string(ToolText("' twice")));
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
            // After a comma a value is required, so "[1,]" fails inside Number with "expected a
            // value".
            v.Array.push_back(Value());
            Blanks();
            if (Peek() == ']') {
                ++FPos;
                return v;
            }
            Expect(',');
        }
    }

    // UTF-8 as it stands; the escapes of RFC 8259, \\u only within the basic plane.
    std::string String() {
        Expect('"');
        std::string s;
        while (Peek() != '"') {
            const char c = Peek();
            // Raw control characters below 0x20 are refused; the cast keeps bytes of 0x80 and
            // above, which pass through unchanged as UTF-8.
            if (c == '\0' || static_cast<unsigned char>(c) < 0x20)
                Fail(ToolText("unexpected character in a string"));
            ++FPos;
            if (c == '\\')
                Escape(s);
            else
                s += c;
        }
        ++FPos;
        return s;
    }

    // FPos stands on the character after the backslash; at the end of the text Peek gives '\0',
    // which lands in the default branch.
    void Escape(std::string& s) {
        const char c = Peek();
        ++FPos;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            s += c;
            return;
        case 'b':
            s += '\b';
            return;
        case 'f':
            s += '\f';
            return;
        case 'n':
            s += '\n';
            return;
        case 'r':
            s += '\r';
            return;
        case 't':
            s += '\t';
            return;
        case 'u':
            AppendUtf8(s, Hex4());
            return;
        default:
            Fail(ToolText("unknown escape in a string"));
        }
    }

    unsigned Hex4() {
        unsigned code = 0;
        // FPos advances in the loop header, so a failure names the offset of the bad digit, and
        // after four digits it stands past them.
        for (int i = 0; i < 4; ++i, ++FPos) {
            const char c = Peek();
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) Fail(ToolText("four hexadecimal digits after \\u"));
            code = code * 16 + unsigned(digit);
        }
        if (code >= 0xD800 && code <= 0xDFFF) Fail(ToolText("a surrogate in \\u"));
        return code;
    }

    // Writes one to three bytes for codes up to 0xFFFF: 0xE9 is below 0x800, giving 0xC0|3 = 0xC3
    // and then 0x80|0x29 = 0xA9.
    static void AppendUtf8(std::string& s, unsigned code) {
        if (code < 0x80) {
            s += char(code);
        } else if (code < 0x800) {
            s += char(0xC0 | (code >> 6));
            s += char(0x80 | (code & 0x3F));
        } else {
            s += char(0xE0 | (code >> 12));
            s += char(0x80 | ((code >> 6) & 0x3F));
            s += char(0x80 | (code & 0x3F));
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    double Number() {
        const std::size_t start = FPos;
        if (Peek() == '-') ++FPos;
        // A leading zero ends the integer part, so "01" reads as 0 and the "1" then fails as text
        // after the value, or as a missing ',' inside an array.
        if (Peek() == '0') {
            ++FPos;
        } else if (Digit(Peek())) {
            while (Digit(Peek()))
                ++FPos;
        } else {
            Fail(ToolText("expected a value"));
        }
        if (Peek() == '.') {
            ++FPos;
            if (!Digit(Peek())) Fail(ToolText("digits after '.'"));
            while (Digit(Peek()))
                ++FPos;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++FPos;
            if (Peek() == '+' || Peek() == '-') ++FPos;
            if (!Digit(Peek())) Fail(ToolText("digits in the exponent"));
            while (Digit(Peek()))
                ++FPos;
        }
        // Only the span the grammar checks above has accepted goes to strtod.
        return std::strtod(FText.substr(start, FPos - start).c_str(), nullptr);
    }

    // Only a reference is held, so the reader must not outlive the string; ParseJson uses it
    // within one call.
    const std::string& FText;
    std::size_t FPos = 0;
    int FDepth = 0;
};

} // namespace

// Other kinds throw rather than returning the default Number of 0.
double TJsonValue::Num() const {
    if (Kind != TKind::Number)
        throw std::logic_error(std::string(ToolText("JSON value is not a number")));
    return Number;
}

TJsonValue ParseJson(const std::string& Text) {
    return TReader(Text).Document();
}
