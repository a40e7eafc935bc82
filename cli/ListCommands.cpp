#include "ListCommands.h"

#include "CRefrigWrapper.h"
#include "CliOperations.h"
#include "CliText.h"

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

} // namespace

int RunListCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    bool refProp = false;
    for (const std::string& word : Args) {
        if (word != "--refprop")
            return BadInput(Err, "unknown argument '" + word + "' for list; valid: --refprop");
        refProp = true;
    }
    if (!refProp) {
        PrintCatalogue(TRefrigerantWrapper(), Out);
        return ExitDone;
    }
    // The external library's table needs no library to be listed: the mode is set directly.
    PrintCatalogue(TRefrigerantWrapper("", true, "", ""), Out);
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
