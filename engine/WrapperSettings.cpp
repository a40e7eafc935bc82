/*
 * Turns the units text and reference text a user writes into a TWrapperSettings, then applies
 * those settings to a TRefrigerantWrapper. ParseUnits splits its text at commas and passes each
 * QUANTITY=UNIT item to ParseUnitItem. ParseUnitItem records a pointer into the static
 * UnitQuantities table, paired with the matched symbol's index as the unit's ordinal.
 * ParseReference matches the text before the first colon against the ReferenceForms table and
 * reads the remaining numbers into the record fields that form lists. The reference numbers are
 * stored unconverted, so ApplyUnits has to run before ApplyReference for the wrapper to read them
 * in the units the user chose.
 */
#include "WrapperSettings.h"

#include "CRefrigCatalogue.h"
#include "NumberText.h"
#include "ReferenceCheck.h"

#include <algorithm>
#include <cmath>

namespace {

// Casts a symbol's index in TUnitQuantity::Symbols straight to the unit enumeration, so each
// symbol list in UnitQuantities must follow that enumeration's ordinals.
template <class TUnit>
void SetUnit(void (TRefrigerantWrapper::*Setter)(TUnit), TRefrigerantWrapper& w, int Ordinal) {
    (w.*Setter)(static_cast<TUnit>(Ordinal));
}

// Always yields at least one part and keeps empty pieces: "" gives one empty string, and
// "T=C,,P=bar" gives "T=C", "", "P=bar".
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

template <class TItems, class TName> std::string Listed(const TItems& Items, TName Name) {
    std::string list;
    for (const auto& item : Items)
        list.append(list.empty() ? "" : ", ").append(Name(item));
    return list;
}

std::string SymbolList(const TUnitQuantity& q) {
    return Listed(q.Symbols, [](std::string_view s) { return s; });
}

std::string KeyList() {
    return Listed(UnitQuantities(), [](const TUnitQuantity& q) { return q.Key; });
}

bool ParseUnitItem(const std::string& Item, const std::string& Option, TWrapperSettings& Settings,
                   std::string& Error) {
    // Only the first '=' splits the item; an empty item, from an empty text or a doubled comma,
    // has no '=' and is reported as malformed.
    const std::size_t eq = Item.find('=');
    if (eq == std::string::npos) {
        Error =
            "malformed " + Option + " item '" + Item + "'; expected QUANTITY=UNIT as in T=C,P=bar";
        return false;
    }
    const std::string key = Item.substr(0, eq);
    const std::string symbol = Item.substr(eq + 1);
    const auto& quantities = UnitQuantities();
    const auto q = std::find_if(quantities.begin(), quantities.end(),
                                [&](const TUnitQuantity& u) { return SameTextAscii(u.Key, key); });
    if (q == quantities.end()) {
        Error = "unknown quantity '" + key + "' in " + Option + "; valid quantities: " + KeyList();
        return false;
    }
    // Compares addresses into the static table; because Settings.Units keeps earlier items, a
    // quantity already given in an earlier call is refused too.
    const bool given = std::any_of(Settings.Units.begin(), Settings.Units.end(),
                                   [&](const auto& u) { return u.first == &*q; });
    if (given) {
        Error =
            "quantity " + std::string(q->Key) + " given twice in " + Option + "; give each once";
        return false;
    }
    const auto s = std::find_if(q->Symbols.begin(), q->Symbols.end(),
                                [&](std::string_view u) { return SameTextAscii(u, symbol); });
    if (s == q->Symbols.end()) {
        Error = "unknown unit '" + symbol + "' for " + std::string(q->Key) + " in " + Option +
                "; valid units: " + SymbolList(*q);
        return false;
    }
    // The symbol's index is the ordinal: "P=bar" matches index 2 of {"Pa", "kPa", "bar", "psia"}
    // and stores (P, 2).
    Settings.Units.emplace_back(&*q, static_cast<int>(s - q->Symbols.begin()));
    return true;
}

// A form of the reference: its keyword and the record fields its values fill, in order.
struct TReferenceForm {
    std::string_view Keyword;
    THSReference Kind;
    // One member pointer per colon-separated value after the keyword, in the order the values are
    // written.
    std::vector<double THSReferenceInfo::*> Fields;
};

const std::vector<TReferenceForm>& ReferenceForms() {
    using I = THSReferenceInfo;
    // Must stay in step with the text of ReferenceChoices, which is written out by hand and quoted
    // in the error lines.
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

} // namespace

const std::vector<TUnitQuantity>& UnitQuantities() {
    using W = TRefrigerantWrapper;
    // Built once and never changed, so the quantity pointers that ParseUnitItem stores stay valid;
    // the captureless lambdas convert to Apply's function-pointer type.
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

std::string_view ReferenceChoices() {
    return "default, ASHRAE, IIR, NBP, SATLIQ:T:H:S, TP:T:P:H:S";
}

bool ParseUnits(std::string_view Text, std::string_view Option, TWrapperSettings& Settings,
                std::string& Error) {
    // Stops at the first bad item, but items accepted before it stay in Settings.Units.
    for (const std::string& item : Split(Text, ','))
        if (!ParseUnitItem(item, std::string(Option), Settings, Error)) return false;
    return true;
}

bool ParseReference(std::string_view Text, std::string_view Option, TWrapperSettings& Settings,
                    std::string& Error) {
    const std::string option(Option);
    const std::vector<std::string> parts = Split(Text, ':');
    // Split returns at least one part, so parts[0] exists even for an empty Text.
    const std::string& keyword = parts[0];
    const auto& forms = ReferenceForms();
    const auto form = std::find_if(forms.begin(), forms.end(), [&](const TReferenceForm& f) {
        return SameTextAscii(f.Keyword, keyword);
    });
    if (form == forms.end()) {
        Error = "unknown reference '" + std::string(Text) + "' for " + option +
                "; valid: " + std::string(ReferenceChoices());
        return false;
    }
    // The keyword plus one part per field: "TP:0:1:200:1" has the 5 parts TP needs, while
    // "SATLIQ:0:200" has 3 of 4 and reports "takes 3 values, got 2".
    if (parts.size() != form->Fields.size() + 1) {
        Error = option + " " + keyword + " takes " + std::to_string(form->Fields.size()) +
                " values, got " + std::to_string(parts.size() - 1) +
                "; valid: " + std::string(ReferenceChoices());
        return false;
    }
    THSReferenceInfo info;
    info.HSReference = form->Kind;
    for (std::size_t i = 0; i < form->Fields.size(); ++i) {
        double& field = info.*(form->Fields[i]);
        if (!ParseNumber(parts[i + 1], field)) {
            Error =
                "value '" + parts[i + 1] + "' of " + option + " " + keyword + " is not a number";
            return false;
        }
        if (!std::isfinite(field)) {
            Error = "value '" + parts[i + 1] + "' of " + option + " " + keyword +
                    " is not a finite number";
            return false;
        }
    }
    // Set only after every value has parsed; a later good call replaces an earlier reference,
    // rather than being refused like a repeated unit.
    Settings.Reference = info;
    return true;
}

void ApplyUnits(const TWrapperSettings& Settings, TRefrigerantWrapper& Wrapper) {
    for (const auto& [quantity, ordinal] : Settings.Units)
        quantity->Apply(Wrapper, ordinal);
}

std::string ApplyReference(const TWrapperSettings& Settings, std::string_view Option,
                           TRefrigerantWrapper& Wrapper) {
    // With no reference or no fluid, nothing is set, and the empty result means no problem.
    if (!Settings.Reference || !Wrapper.Refrigerant) return {};
    Wrapper.SetHSReferenceInfo(*Settings.Reference);
    // A non-empty problem about the installed reference comes back with Option and a space in
    // front of it.
    const std::string problem = ReferenceProblem(*Wrapper.Refrigerant);
    return problem.empty() ? problem : std::string(Option) + " " + problem;
}
