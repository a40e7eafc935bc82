#include "ListCommands.h"

#include "CRefrigWrapper.h"
#include "CliOperations.h"
#include "CliText.h"
#include "RefPropLibrary.h"

#include <exception>
#include <optional>
#include <string_view>

namespace cli {

namespace {

int SortedPosition(const TRefrigerantWrapper& Wrapper, int n) {
    for (int k = 1; k <= Wrapper.NumRefrig(); ++k)
        if (Wrapper.CatalogueSorted(k) == n) return k;
    return ErrorNumber;
}

// Native entries end with "model" or "no model": whether the engine holds the fluid's class.
void PrintCatalogue(const TRefrigerantWrapper& Wrapper, std::ostream& Out) {
    for (int n = 1; n <= Wrapper.NumRefrig(); ++n) {
        Out << n << '\t' << Wrapper.CatalogueRNumber(n) << '\t' << Wrapper.CatalogueFormula(n)
            << '\t' << Wrapper.CatalogueChemicalName(n) << '\t'
            << CategoryText(Wrapper.CatalogueCategory(n)) << '\t' << SortedPosition(Wrapper, n);
        if (!Wrapper.RefProp()) Out << '\t' << (CreateNativeRefrigerant(n) ? "model" : "no model");
        Out << '\n';
    }
}

// "--refprop" alone, "--refprop DIR" or "--refprop=DIR"; false for any other word.
bool ParseListArguments(const std::vector<std::string>& Args, bool& RefProp,
                        std::optional<std::string>& Dir, std::string& Error) {
    constexpr std::string_view option = "--refprop";
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string& word = Args[i];
        const bool refprop = word == option || word.starts_with(std::string(option) + "=");
        if (refprop && RefProp) {
            Error = "option --refprop given twice; give it once";
            return false;
        }
        if (word.starts_with(std::string(option) + "=")) {
            Dir = word.substr(option.size() + 1);
        } else if (word == option) {
            if (i + 1 < Args.size() && !Args[i + 1].starts_with("--")) Dir = Args[++i];
        } else {
            Error = "unknown argument '" + word + "' for list; valid: --refprop [DIR]";
            return false;
        }
        RefProp = true;
    }
    return true;
}

} // namespace

int RunListCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    bool refProp = false;
    std::optional<std::string> dir;
    std::string error;
    if (!ParseListArguments(Args, refProp, dir, error)) return BadInput(Err, error);
    if (!refProp) {
        PrintCatalogue(TRefrigerantWrapper(), Out);
        return ExitDone;
    }
    // The table needs no library; with a folder, the library found from it must load.
    if (dir) {
        try {
            TRefPropLibrary library;
            library.Load(*dir);
            library.EntryPoint();
        } catch (const std::exception& e) {
            return Failed(Err, e.what());
        }
    }
    PrintCatalogue(TRefrigerantWrapper("", true, dir.value_or(""), ""), Out);
    return ExitDone;
}

int RunOpsCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    if (!Args.empty()) return BadInput(Err, "ops takes no arguments, got '" + Args.front() + "'");
    for (const TCliOperation& op : CliOperations()) {
        Out << op.Name;
        for (std::string_view arg : op.Args)
            Out << ' ' << arg;
        Out << " ->";
        for (std::string_view result : op.Results)
            Out << ' ' << result;
        Out << '\n';
    }
    return ExitDone;
}

} // namespace cli
