/*
 * Reads the words of "cycle" and "sweep" in two passes. TParser first walks the words once and
 * sorts each one. It becomes the variant, a setting kept as raw text (--name VALUE, --name=VALUE
 * or name=VALUE), or a switch kept with its value; this pass refuses only repeats, unknown names
 * and missing values. Apply then loads the --case file, settles the variant, and parses each
 * setting against that variant on top of the case's or the default settings. Last, it applies the
 * switches and the checks that involve several options. The same Switches table drives both the
 * parser and CycleOptionsHelp.
 */
#include "CycleArguments.h"

#include "CaseFile.h"
#include "CliText.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace cli {

namespace {

// The kinds of switch. FSwitches holds each kind at most once, which is how a switch given twice
// is found.
enum TSwitchKind {
    skControlled,
    skJson,
    skCsv,
    skDecimal,
    skTrace,
    skVary,
    skBest,
    skCase,
    skCapacity,
    skHeating,
    skThreads
};

/// An option that sets no cycle value.
struct TSwitch {
    TSwitchKind Kind;
    std::string_view Name;
    std::string_view Value; ///< name of its value in the help; "" for a flag
    bool Cycle;             ///< taken by "cycle"
    bool Sweep;             ///< taken by "sweep"
    std::string_view Help;
};

// The Cycle and Sweep flags decide which command accepts each switch. A switch a command does not
// take is reported as unknown there and left out of its help.
constexpr std::array<TSwitch, 11> Switches{{
    {skControlled, "controlled", "", true, true,
     "high pressure from the optimal-pressure correlation of the gas cooler outlet, as the "
     "window's \"Controlled\" box"},
    {skVary, "vary", "NAME=FROM:TO:STEP", false, true, "the option varied, in its unit"},
    {skBest, "best", "", false, true,
     "after the rows: the value with the highest COPc, refined between its neighbours to 0.01 "
     "of its unit"},
    {skJson, "json", "", true, false, "one JSON object in SI units instead of the text"},
    {skCsv, "csv", "", true, false, "a header line and one row: the parameters and results"},
    {skDecimal, "decimal", "SEP", true, false,
     "decimal separator of the text output, '.' or ',' [.]"},
    {skTrace, "trace", "", true, true,
     "the ejector's iteration and energy check on standard error"},
    {skCase, "case", "FILE", true, true,
     "the variant and settings of a case: the --json output of cycle, or a case the window "
     "saved; options given beside it override its settings"},
    {skCapacity, "capacity", "KW", true, true,
     "size the plant for this cooling capacity in kW: adds the compressor mass flow, shaft "
     "power, gas cooler duty and suction volume flow"},
    {skHeating, "heating", "", true, true, "--capacity is the heating (gas cooler) capacity"},
    {skThreads, "threads", "N", false, true, "threads to compute on"},
}};

bool Takes(const TSwitch& s, TCycleCommand c) {
    return c == TCycleCommand::Cycle ? s.Cycle : s.Sweep;
}

std::string_view CommandName(TCycleCommand c) {
    return c == TCycleCommand::Cycle ? "cycle" : "sweep";
}

// The list given in an unknown-option error: every cycle parameter in table order, then the
// switches this command takes.
std::string OptionList(TCycleCommand c) {
    std::string list;
    for (const TCycleParameter& p : CycleParameters())
        list += (list.empty() ? "--" : ", --") + std::string(p.Name);
    for (const TSwitch& s : Switches)
        if (Takes(s, c)) list += ", --" + std::string(s.Name);
    return list;
}

/// A setting as written, read once the variant is known.
struct TGivenSetting {
    // Points into the CycleParameters table; AddSetting compares these pointers to find a
    // parameter given twice.
    const TCycleParameter* Parameter;
    std::string Text;
    std::string Context; ///< "--te" or "te" as the user wrote it
};

class TParser {
public:
    TParser(const std::vector<std::string>& Words, TCycleCommand Command)
        : FWords(Words), FCommand(Command) {}

    bool Read(TCycleArguments& Arguments, std::string& Error) {
        // FIndex is a member because Value may step it past the word holding the option's value.
        for (FIndex = 0; FIndex < FWords.size(); ++FIndex)
            if (!ReadWord(Error)) return false;
        return Apply(Arguments, Error);
    }

private:
    bool ReadWord(std::string& Error) {
        const std::string& word = FWords[FIndex];
        if (word.starts_with("--")) return ReadOption(word.substr(2), Error);
        // A word with a single dash is never taken as a variant or alias. A negative number gets
        // through only as an option's value, which Value takes from the next word without looking
        // at it.
        if (word.starts_with("-")) return Unknown(word, Error);
        const std::size_t eq = word.find('=');
        // A bare word with '=' is the alias form name=value. The first word without '=' becomes
        // the variant, and any later one is refused.
        if (eq != std::string::npos) return ReadAlias(word, eq, Error);
        if (FVariant.empty()) {
            FVariant = word;
            return true;
        }
        Error = "unexpected argument '" + word + "' after the variant '" + FVariant + "'";
        return false;
    }

    bool ReadOption(const std::string& Option, std::string& Error) {
        const std::size_t eq = Option.find('=');
        const std::string name = Option.substr(0, eq);
        const TCycleParameter* p = FindCycleParameter(name);
        // A parameter is read as a --option only when its Name matches exactly. Any other name
        // falls through to the switch lookup, while ReadAlias accepts whatever FindCycleParameter
        // returns.
        if (p && p->Name == name) {
            std::string value;
            if (!Value(name, eq, value, Error, p)) return false;
            return AddSetting({p, value, "--" + name}, Error);
        }
        const auto s = std::find_if(Switches.begin(), Switches.end(), [&](const TSwitch& w) {
            return w.Name == name && Takes(w, FCommand);
        });
        // A switch that belongs only to the other command counts as unknown here; for example,
        // --vary given to cycle.
        if (s == Switches.end()) return Unknown("--" + Option, Error);
        // Switches are checked for repeats here and settings in AddSetting, so every option is
        // accepted at most once.
        if (std::any_of(FSwitches.begin(), FSwitches.end(),
                        [&](const auto& given) { return given.first == s->Kind; }))
            return GivenTwice(s->Name, Error);
        if (s->Value.empty()) {
            // A flag written as --json=1 is refused, not accepted with its value ignored.
            if (eq != std::string::npos) {
                Error = "option --" + name + " takes no value";
                return false;
            }
            FSwitches.emplace_back(s->Kind, "");
            return true;
        }
        std::string value;
        if (!Value(name, eq, value, Error, nullptr)) return false;
        FSwitches.emplace_back(s->Kind, value);
        return true;
    }

    /// Every option once: a second value would silently overrule the first.
    bool AddSetting(TGivenSetting Setting, std::string& Error) {
        if (std::any_of(FSettings.begin(), FSettings.end(), [&](const TGivenSetting& given) {
                return given.Parameter == Setting.Parameter;
            }))
            return GivenTwice(Setting.Parameter->Name, Error);
        FSettings.push_back(std::move(Setting));
        return true;
    }

    static bool GivenTwice(std::string_view Name, std::string& Error) {
        Error = "option --" + std::string(Name) + " given twice; give it once";
        return false;
    }

    /// The value after '=' or the next word, whatever it begins with (--te -10).
    bool Value(const std::string& Name, std::size_t Eq, std::string& Text, std::string& Error,
               const TCycleParameter* p) {
        const std::string& word = FWords[FIndex];
        if (Eq != std::string::npos) {
            // The word is "--", the name, '=' and the value, and Eq was found in the text after
            // "--". So the value starts at Eq + 3: "--te=-10" has Eq 2, and "-10" starts at index
            // 5.
            Text = word.substr(Eq + 3); // after "--", the name and '='
            return true;
        }
        // Only a parameter adds its title and range to this error; switches pass nullptr.
        if (FIndex + 1 >= FWords.size()) {
            Error = "option --" + Name + " needs a value" +
                    (p ? ": " + std::string(p->Title) + ", " + RangeText(*p) : std::string());
            return false;
        }
        // The next word is taken whatever its form. So "--te --pg" consumes "--pg" as te's text
        // and hands it to ParseSetting later.
        Text = FWords[++FIndex];
        return true;
    }

    bool ReadAlias(const std::string& Word, std::size_t Eq, std::string& Error) {
        const std::string name = Word.substr(0, Eq);
        const TCycleParameter* p = FindCycleParameter(name);
        if (!p) return Unknown(Word, Error);
        // Context is the name without dashes, so errors about te=-10 quote "te" as the user wrote
        // it.
        return AddSetting({p, Word.substr(Eq + 1), name}, Error);
    }

    bool Unknown(const std::string& Word, std::string& Error) const {
        Error = "unknown option '" + Word + "' for " + std::string(CommandName(FCommand)) +
                "; valid: " + OptionList(FCommand);
        return false;
    }

    /// The settings of the case given with --case; nullopt without one.
    bool CaseSettings(std::optional<TCycleSettings>& Settings, std::string& Error) const {
        const auto given = std::find_if(FSwitches.begin(), FSwitches.end(),
                                        [](const auto& s) { return s.first == skCase; });
        // Having no --case is not an error; Settings stays nullopt.
        if (given == FSwitches.end()) return true;
        std::string text;
        if (!ReadCaseFile(given->second, text, Error)) return false;
        TCycleSettings settings;
        if (!ReadCase(text, settings, Error)) {
            // ReadCase's message gets the option and path in front, so the single error line names
            // the file.
            Error = "--case " + given->second + ": " + Error;
            return false;
        }
        Settings = settings;
        return true;
    }

    static bool ReadCaseFile(const std::string& Path, std::string& Text, std::string& Error) {
        std::error_code code;
        // Folders and missing paths both get "no such file". The error_code overload keeps
        // is_regular_file from throwing.
        if (!std::filesystem::is_regular_file(Path, code)) {
            Error = "--case " + Path + ": no such file";
            return false;
        }
        std::ifstream file(Path, std::ios::binary);
        Text.assign(std::istreambuf_iterator<char>(file), {});
        // A file that failed to open leaves failbit set without eof, and is reported as
        // unreadable.
        if (!file.good() && !file.eof()) {
            Error = "--case " + Path + ": cannot be read";
            return false;
        }
        // The limit is applied to the bytes as read, before ReadCase parses anything.
        if (Text.size() > MaxCaseFileBytes) {
            Error = "--case " + Path + ": larger than a case file can be";
            return false;
        }
        return true;
    }

    bool Apply(TCycleArguments& Arguments, std::string& Error) const {
        std::optional<TCycleSettings> fromCase;
        if (!CaseSettings(fromCase, Error)) return false;
        // The variant may come from the case alone; with neither a variant word nor a case, it is
        // missing.
        if (FVariant.empty() && !fromCase) {
            Error = "missing variant; valid: " + VariantNames() + " (see frostline-cli " +
                    std::string(CommandName(FCommand)) + " --help)";
            return false;
        }
        const auto variant = FVariant.empty() ? fromCase->Variant : ParseVariant(FVariant);
        if (!variant) {
            Error = "unknown variant '" + FVariant + "'; valid: " + VariantNames();
            return false;
        }
        // A variant given beside --case must match the case's own; the case is never converted.
        if (fromCase && fromCase->Variant != *variant) {
            Error = "the case is of the variant " + std::string(VariantName(fromCase->Variant)) +
                    ", not " + std::string(VariantName(*variant));
            return false;
        }
        TCycleArguments a;
        // Command-line settings overwrite the case's values one by one, which is how options
        // beside --case override it.
        a.Settings = fromCase ? *fromCase : DefaultSettings(*variant);
        // Marks which settings came from the command line, for CheckSweep's set-and-varied test.
        std::array<bool, CycleOptionCount> given{};
        for (const TGivenSetting& s : FSettings) {
            // Settings are checked against the variant only now, because the variant word may come
            // after them or from the case.
            Error = CheckApplies(*s.Parameter, *variant);
            if (!Error.empty()) return false;
            if (!ParseSetting(*s.Parameter, s.Text, s.Context, a.Settings[s.Parameter->Option],
                              Error))
                return false;
            given[s.Parameter->Option] = true;
        }
        if (!ApplySwitches(a, given, Error)) return false;
        Arguments = a;
        return true;
    }

    bool ApplySwitches(TCycleArguments& a, const std::array<bool, CycleOptionCount>& given,
                       std::string& Error) const {
        bool decimal = false;
        bool heating = false;
        // Switches are applied in the order given. --heating and --decimal only raise flags that
        // are checked after the loop, so --heating works before or after --capacity.
        for (const auto& [kind, value] : FSwitches) {
            switch (kind) {
            case skControlled:
                a.Settings.Controlled = true;
                break;
            case skCase:
                break; // read before the options
            case skCapacity: {
                double kW = 0;
                if (!ParseNumber(value, kW)) {
                    Error = "--capacity: '" + value + "' is not a number of kW";
                    return false;
                }
                Error = CapacityProblem(kW, "--capacity " + value);
                if (!Error.empty()) return false;
                a.Settings.Capacity =
                    TCapacity{kW, a.Settings.Capacity && a.Settings.Capacity->Heating};
                break;
            }
            case skHeating:
                heating = true;
                break;
            case skJson:
            case skCsv: {
                const TCycleFormat format = kind == skJson ? TCycleFormat::Json : TCycleFormat::Csv;
                // Each kind is recorded at most once, so the only possible conflict is one --json
                // with one --csv.
                if (a.Format != TCycleFormat::Text && a.Format != format) {
                    Error = "--json and --csv exclude each other";
                    return false;
                }
                a.Format = format;
                break;
            }
            case skDecimal:
                if (value != "." && value != ",") {
                    Error = "option --decimal takes '.' or ',', got '" + value + "'";
                    return false;
                }
                a.Decimal = value;
                decimal = true;
                break;
            case skTrace:
                a.Trace = true;
                break;
            case skVary: {
                TSweepRange range;
                // The range is checked against the variant, which is settled by this point.
                if (!ParseSweepRange(value, a.Settings.Variant, range, Error)) return false;
                a.Vary = range;
                break;
            }
            case skBest:
                a.Best = true;
                break;
            case skThreads:
                // Threads stays 0, one per core, unless --threads is given, and the option itself
                // accepts only 1..MaxSweepThreads.
                if (!ParseCount(value, a.Threads) || a.Threads < 1 || a.Threads > MaxSweepThreads) {
                    Error = "option --threads takes a whole number from 1 to " +
                            std::to_string(MaxSweepThreads) + ", got '" + value + "'";
                    return false;
                }
                break;
            }
        }
        if (heating) {
            if (!a.Settings.Capacity) {
                Error = "--heating needs --capacity KW, the heating capacity";
                return false;
            }
            a.Settings.Capacity->Heating = true;
        }
        if (decimal && a.Format != TCycleFormat::Text) {
            Error = "--decimal applies to the text output only, not to --json or --csv";
            return false;
        }
        // cycle never reaches CheckSweep; sweep also requires --vary and the checks below.
        return FCommand == TCycleCommand::Cycle || CheckSweep(a, given, Error);
    }

    static bool CheckSweep(const TCycleArguments& a,
                           const std::array<bool, CycleOptionCount>& given, std::string& Error) {
        if (!a.Vary) {
            Error = "missing --vary NAME=FROM:TO:STEP, e.g. --vary pg=70:130:1 (see "
                    "frostline-cli sweep --help)";
            return false;
        }
        const std::string name(CycleParameters()[a.Vary->Option].Name);
        // A setting that is both given and varied is refused, so neither value silently wins.
        if (given[a.Vary->Option]) {
            Error = name + " is both set (--" + name + ") and varied (--vary " + name + ")";
            return false;
        }
        // --controlled sets the high pressure, coPg, so it excludes a sweep of pg; other settings
        // may still be varied with it.
        if (a.Vary->Option == coPg && a.Settings.Controlled) {
            Error = "--vary pg cannot be combined with --controlled, which sets the high pressure";
            return false;
        }
        return true;
    }

    const std::vector<std::string>& FWords;
    TCycleCommand FCommand;
    std::size_t FIndex = 0;
    std::string FVariant;
    std::vector<TGivenSetting> FSettings;
    std::vector<std::pair<TSwitchKind, std::string>> FSwitches;
};

/// The limits of a switch's value, from the constants that set them.
std::string HelpLimits(TSwitchKind Kind) {
    // Built from the constants, so the help stays in step with the limits the parsers apply.
    if (Kind == skVary) return "; at most " + FormatShortest(MaxSweepSteps) + " steps";
    if (Kind == skThreads) return ", 1.." + std::to_string(MaxSweepThreads) + " [one per core]";
    return "";
}

std::string OnlyFor(const TCycleParameter& p) {
    std::string where;
    for (const TCycleVariant v :
         {TCycleVariant::OneStage, TCycleVariant::GasBypass, TCycleVariant::Ejector})
        if (AppliesTo(p, v)) where += (where.empty() ? "" : ", ") + std::string(VariantName(v));
    return where == VariantNames() ? "" : " (" + where + " only)";
}

} // namespace

bool ParseCycleArguments(const std::vector<std::string>& Words, TCycleCommand Command,
                         TCycleArguments& Arguments, std::string& Error) {
    return TParser(Words, Command).Read(Arguments, Error);
}

std::string CycleOptionsHelp(TCycleCommand Command) {
    constexpr std::size_t Column = 24;
    std::string text;
    // The pages start alike; the options of one page take that page's start value.
    const TCycleSettings start = DefaultSettings(TCycleVariant::OneStage);
    for (const TCycleParameter& p : CycleParameters()) {
        text += HelpEntry("--" + std::string(p.Name) + " VALUE",
                          std::string(p.Title) + OnlyFor(p) + ", " + RangeText(p) + " [" +
                              FormatShortest(start[p.Option]) + "]",
                          Column);
    }
    for (const TSwitch& s : Switches) {
        if (!Takes(s, Command)) continue;
        const std::string option =
            "--" + std::string(s.Name) + (s.Value.empty() ? "" : " " + std::string(s.Value));
        text += HelpEntry(option, std::string(s.Help) + HelpLimits(s.Kind), Column);
    }
    return text;
}

} // namespace cli
