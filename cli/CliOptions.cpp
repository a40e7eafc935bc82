#include "CliOptions.h"

#include "CliText.h"
#include "ReferenceCheck.h"

#include <algorithm>
#include <cmath>

namespace cli {

namespace {

constexpr std::string_view UnitsOption = "--units";
constexpr std::string_view RefOption = "--ref";
constexpr std::string_view RefPropOption = "--refprop";
constexpr std::string_view ReferenceChoices = "default, ASHRAE, IIR, NBP, SATLIQ:T:H:S, TP:T:P:H:S";

template <class TUnit>
void SetUnit(void (TRefrigerantWrapper::*Setter)(TUnit), TRefrigerantWrapper& w, int Ordinal) {
    (w.*Setter)(static_cast<TUnit>(Ordinal));
}

std::vector<std::string> Split(std::string_view Text, char Separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = Text.find(Separator, start);
        parts.emplace_back(Text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string SymbolList(const TUnitQuantity& q) {
    return Join(std::vector<std::string>(q.Symbols.begin(), q.Symbols.end()), ", ");
}

std::string KeyList() {
    std::vector<std::string> keys;
    for (const TUnitQuantity& q : UnitQuantities())
        keys.emplace_back(q.Key);
    return Join(keys, ", ");
}

bool ParseUnitItem(const std::string& Item, TPropertyOptions& Options, std::string& Error) {
    const std::size_t eq = Item.find('=');
    if (eq == std::string::npos) {
        Error = "malformed --units item '" + Item + "'; expected QUANTITY=UNIT as in T=C,P=bar";
        return false;
    }
    const std::string key = Item.substr(0, eq);
    const std::string symbol = Item.substr(eq + 1);
    const auto& quantities = UnitQuantities();
    const auto q = std::find_if(quantities.begin(), quantities.end(),
                                [&](const TUnitQuantity& u) { return SameText(u.Key, key); });
    if (q == quantities.end()) {
        Error = "unknown quantity '" + key + "' in --units; valid quantities: " + KeyList();
        return false;
    }
    const bool given = std::any_of(Options.Units.begin(), Options.Units.end(),
                                   [&](const auto& u) { return u.first == &*q; });
    if (given) {
        Error = "quantity " + std::string(q->Key) + " given twice in --units; give each once";
        return false;
    }
    const auto s = std::find_if(q->Symbols.begin(), q->Symbols.end(),
                                [&](std::string_view u) { return SameText(u, symbol); });
    if (s == q->Symbols.end()) {
        Error = "unknown unit '" + symbol + "' for " + std::string(q->Key) +
                " in --units; valid units: " + SymbolList(*q);
        return false;
    }
    Options.Units.emplace_back(&*q, static_cast<int>(s - q->Symbols.begin()));
    return true;
}

// A form of --ref: its keyword and the record fields its values fill, in order.
struct TReferenceForm {
    std::string_view Keyword;
    THSReference Kind;
    std::vector<double THSReferenceInfo::*> Fields;
};

const std::vector<TReferenceForm>& ReferenceForms() {
    using I = THSReferenceInfo;
    static const std::vector<TReferenceForm> forms{
        {"default", hsDefault, {}},
        {"ASHRAE", hsASHRAE, {}},
        {"IIR", hsIIR, {}},
        {"NBP", hsNBP, {}},
        {"SATLIQ", hsSatLiq, {&I::T, &I::H, &I::S}},
        {"TP", hsTP, {&I::T, &I::P, &I::H, &I::S}},
    };
    return forms;
}

std::string OptionExample(std::string_view Option) {
    if (Option == UnitsOption) return ", e.g. --units T=C,P=bar";
    if (Option == RefPropOption) return ": the folder of the external property library";
    return std::string("; valid: ") + std::string(ReferenceChoices);
}

bool OptionValue(const std::vector<std::string>& Args, std::size_t& Index, std::string_view Option,
                 std::string& Value, std::string& Error) {
    const std::string& word = Args[Index];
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

const std::vector<TUnitQuantity>& UnitQuantities() {
    using W = TRefrigerantWrapper;
    static const std::vector<TUnitQuantity> quantities{
        {"T",
         "temperature",
         {"K", "C", "F", "R"},
         [](W& w, int u) { SetUnit(&W::SetTemperatureUnit, w, u); }},
        {"P",
         "pressure",
         {"Pa", "kPa", "bar", "psia"},
         [](W& w, int u) { SetUnit(&W::SetPressureUnit, w, u); }},
        {"V",
         "specific volume",
         {"m3/kg", "L/kg", "ft3/lb"},
         [](W& w, int u) { SetUnit(&W::SetVolumeUnit, w, u); }},
        {"H",
         "enthalpy",
         {"J/kg", "kJ/kg", "Btu/lb"},
         [](W& w, int u) { SetUnit(&W::SetEnthalpyUnit, w, u); }},
        {"S",
         "entropy",
         {"J/kgK", "kJ/kgK", "Btu/lbR"},
         [](W& w, int u) { SetUnit(&W::SetEntropyUnit, w, u); }},
        {"CP",
         "specific heat",
         {"J/kgK", "kJ/kgK", "Btu/lbR"},
         [](W& w, int u) { SetUnit(&W::SetSpecificHeatUnit, w, u); }},
        {"MU",
         "viscosity",
         {"Pas", "cP", "lb/fts", "lb/fth"},
         [](W& w, int u) { SetUnit(&W::SetViscosityUnit, w, u); }},
        {"K",
         "thermal conductivity",
         {"W/mK", "BtuhftR"},
         [](W& w, int u) { SetUnit(&W::SetConductivityUnit, w, u); }},
        {"W",
         "speed of sound",
         {"m/s", "ft/s"},
         [](W& w, int u) { SetUnit(&W::SetVelocityUnit, w, u); }},
    };
    return quantities;
}

bool ParseUnits(std::string_view Text, TPropertyOptions& Options, std::string& Error) {
    for (const std::string& item : Split(Text, ','))
        if (!ParseUnitItem(item, Options, Error)) return false;
    return true;
}

bool ParseReference(std::string_view Text, TPropertyOptions& Options, std::string& Error) {
    const std::vector<std::string> parts = Split(Text, ':');
    const std::string& keyword = parts[0];
    const auto& forms = ReferenceForms();
    const auto form = std::find_if(forms.begin(), forms.end(), [&](const TReferenceForm& f) {
        return SameText(f.Keyword, keyword);
    });
    if (form == forms.end()) {
        Error = "unknown reference '" + std::string(Text) +
                "' for --ref; valid: " + std::string(ReferenceChoices);
        return false;
    }
    if (parts.size() != form->Fields.size() + 1) {
        Error = "--ref " + keyword + " takes " + std::to_string(form->Fields.size()) +
                " values, got " + std::to_string(parts.size() - 1) +
                "; valid: " + std::string(ReferenceChoices);
        return false;
    }
    THSReferenceInfo info;
    info.HSReference = form->Kind;
    for (std::size_t i = 0; i < form->Fields.size(); ++i) {
        if (!ParseNumber(parts[i + 1], info.*(form->Fields[i]))) {
            Error = "value '" + parts[i + 1] + "' of --ref " + keyword + " is not a number";
            return false;
        }
        if (!std::isfinite(info.*(form->Fields[i]))) {
            Error = "value '" + parts[i + 1] + "' of --ref " + keyword + " is not a finite number";
            return false;
        }
    }
    Options.Reference = info;
    return true;
}

bool IsPropertyOption(std::string_view Word) {
    return IsOption(Word, UnitsOption) || IsOption(Word, RefOption) ||
           IsOption(Word, RefPropOption);
}

bool ParsePropertyOptions(const std::vector<std::string>& Args, std::size_t& Index,
                          TPropertyOptions& Options, std::string& Error) {
    while (Index < Args.size() && Args[Index].starts_with("--")) {
        const std::string& word = Args[Index];
        std::string value;
        if (IsOption(word, UnitsOption)) {
            if (!OptionValue(Args, Index, UnitsOption, value, Error)) return false;
            if (!ParseUnits(value, Options, Error)) return false;
        } else if (IsOption(word, RefOption)) {
            if (Options.Reference) return GivenTwice(RefOption, Error);
            if (!OptionValue(Args, Index, RefOption, value, Error)) return false;
            if (!ParseReference(value, Options, Error)) return false;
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
    return std::make_unique<TRefrigerantWrapper>("", Options.RefPropDir.has_value(),
                                                 Options.RefPropDir.value_or(""), "");
}

void ApplyUnits(const TPropertyOptions& Options, TRefrigerantWrapper& Wrapper) {
    for (const auto& [quantity, ordinal] : Options.Units)
        quantity->Apply(Wrapper, ordinal);
}

std::string ApplyReference(const TPropertyOptions& Options, TRefrigerantWrapper& Wrapper) {
    if (!Options.Reference || !Wrapper.Refrigerant) return {};
    Wrapper.SetHSReferenceInfo(*Options.Reference);
    return ReferenceProblem(*Wrapper.Refrigerant);
}

} // namespace cli
