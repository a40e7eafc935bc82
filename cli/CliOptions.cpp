/*
 * Reads the leading --units, --ref and --refprop options, each written as "--name value" or
 * "--name=value", and stops at the first word that does not begin with "--". --units may repeat,
 * while --ref and --refprop are refused a second time. MakeWrapper turns the collected options
 * into a property wrapper.
 */
#include "CliOptions.h"

#include "CliText.h"

namespace cli {

namespace {

constexpr std::string_view UnitsOption = "--units";
constexpr std::string_view RefPropOption = "--refprop";

// The tail of the "needs a value" error. Any option other than --units and --refprop gets the list
// of reference choices.
std::string OptionExample(std::string_view Option) {
    if (Option == UnitsOption) return ", e.g. --units T=C,P=bar";
    if (Option == RefPropOption) return ": the folder of the external property library";
    return std::string("; valid: ") + std::string(ReferenceChoices());
}

bool OptionValue(const std::vector<std::string>& Args, std::size_t& Index, std::string_view Option,
                 std::string& Value, std::string& Error) {
    const std::string& word = Args[Index];
    // IsOption has already checked for the '=' after the name, so the value starts one character
    // past it; "--units=" yields an empty value.
    if (word.size() > Option.size()) { // --units=...
        Value = word.substr(Option.size() + 1);
        ++Index;
        return true;
    }
    if (Index + 1 >= Args.size()) {
        Error = "option " + std::string(Option) + " needs a value" + OptionExample(Option);
        return false;
    }
    Value = Args[Index + 1];
    Index += 2;
    return true;
}

bool GivenTwice(std::string_view Option, std::string& Error) {
    Error = "option " + std::string(Option) + " given twice; give it once";
    return false;
}

bool IsOption(std::string_view Word, std::string_view Option) {
    return Word == Option ||
           (Word.size() > Option.size() && Word.substr(0, Option.size()) == Option &&
            Word[Option.size()] == '=');
}

} // namespace

bool IsPropertyOption(std::string_view Word) {
    return IsOption(Word, UnitsOption) || IsOption(Word, RefOption) ||
           IsOption(Word, RefPropOption);
}

bool ParsePropertyOptions(const std::vector<std::string>& Args, std::size_t& Index,
                          TPropertyOptions& Options, std::string& Error) {
    // A word such as "-h" or "R744" ends the loop and leaves Index on it. Any other word that
    // begins with "--", "--help" included, is reported as an unknown option.
    while (Index < Args.size() && Args[Index].starts_with("--")) {
        const std::string& word = Args[Index];
        std::string value;
        if (IsOption(word, UnitsOption)) {
            if (!OptionValue(Args, Index, UnitsOption, value, Error)) return false;
            if (!ParseUnits(value, UnitsOption, Options, Error)) return false;
        } else if (IsOption(word, RefOption)) {
            if (Options.Reference) return GivenTwice(RefOption, Error);
            if (!OptionValue(Args, Index, RefOption, value, Error)) return false;
            if (!ParseReference(value, RefOption, Options, Error)) return false;
        } else if (IsOption(word, RefPropOption)) {
            if (Options.RefPropDir) return GivenTwice(RefPropOption, Error);
            if (!OptionValue(Args, Index, RefPropOption, value, Error)) return false;
            Options.RefPropDir = value;
        } else {
            Error = "unknown option '" + word + "'; valid options: --units, --ref, --refprop";
            return false;
        }
    }
    return true;
}

std::unique_ptr<TRefrigerantWrapper> MakeWrapper(const TPropertyOptions& Options) {
    // The second argument is true exactly when --refprop was given, and the third carries the
    // folder given with it.
    return std::make_unique<TRefrigerantWrapper>("", Options.RefPropDir.has_value(),
                                                 Options.RefPropDir.value_or(""), "");
}

} // namespace cli
