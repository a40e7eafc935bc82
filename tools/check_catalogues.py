#!/usr/bin/env python3
"""Fails when a user-visible text of the program is missing from a translation catalogue.

The convention this check enforces (C++ sources of support/, grid/, chart/, results/, app/
and cycles/):

  * Texts built at run time are marked where they are written:
        kivTr("Evaporation temperature")    translated on the spot (support/kivTr.h)
        kivTrNoop("Unit tests")             only marked; passed through kivTr where shown
  * Designed window texts are plain English literals in the calls that put them on widgets:
        setText, setWindowTitle, setToolTip, setStatusTip, setWhatsThis, setTitle,
        setPlaceholderText, setTabText, setTabToolTip, addTab, insertTab, addMenu, addAction,
        setHeaderLabel(s), setHorizontalHeaderLabels, setVerticalHeaderLabels, and the
        constructors QLabel, QPushButton, QCheckBox, QRadioButton, QGroupBox, QAction, QMenu,
        QTableWidgetItem, and QMessageBox::critical/warning/information/question/about.
    The window translates them all when it is created (TkivTranslator::TranslateComponent).
  * Every literal found either way must have a translation, not fuzzy, in each catalogue
    resources/locale/<code>.po, with the literal exactly as msgid (accelerator '&' and
    trailing "..." included).
  * Literals that are not language need no translation:
      - no run of two letters once numbers, format placeholders (%1, %d) and the unit words
        bar, kJ, kg, kPa, MPa, Pa, K, J, W, m, °C are taken out ("15 K", "kJ/kg", "555.55");
      - math-label markup ("COP;_;c;^; = 2.54");
      - resource paths, web and mail addresses (":/icons/print.svg", "https://...");
      - the exact texts listed in resources/locale/not-language.txt (symbols such as "Qe").
    Literals in comments do not count.

    check_catalogues.py --root <source folder>     check the program's sources
    check_catalogues.py --self-test                check the scanner itself
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kiv_po  # noqa: E402

SOURCE_FOLDERS = ("support", "grid", "chart", "results", "app", "cycles")
SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".cxx")
MARKERS = ("kivTr", "kivTrNoop")
DESIGNED_CALLS = (
    "setText", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis", "setTitle",
    "setPlaceholderText", "setTabText", "setTabToolTip", "addTab", "insertTab", "addMenu",
    "addAction", "setHeaderLabel", "setHeaderLabels", "setHorizontalHeaderLabels",
    "setVerticalHeaderLabels", "QLabel", "QPushButton", "QCheckBox", "QRadioButton",
    "QGroupBox", "QAction", "QMenu", "QTableWidgetItem", "QMessageBox::critical",
    "QMessageBox::warning", "QMessageBox::information", "QMessageBox::question",
    "QMessageBox::about")
UNIT_WORDS = ("bar", "kJ", "kg", "kPa", "MPa", "Pa", "K", "J", "W", "m", "°C")

_CALL_RE = re.compile(r"(?<![\w:])(" + "|".join(re.escape(c) for c in MARKERS + DESIGNED_CALLS)
                      + r")\s*\(")
_LITERAL_RE = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')


def strip_comments(code):
    """The code with comments blanked out; string and character literals kept, lines kept."""
    out = []
    i = 0
    n = len(code)
    while i < n:
        c = code[i]
        if c in "\"'":
            j = i + 1
            while j < n and code[j] != c and code[j] != "\n":
                j += 2 if code[j] == "\\" else 1
            out.append(code[i:j + 1])
            i = j + 1
        elif code.startswith("//", i):
            j = code.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif code.startswith("/*", i):
            j = code.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", code[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def argument_span(code, open_paren):
    """End index (exclusive) of the argument list whose '(' stands at open_paren."""
    depth = 0
    i = open_paren
    while i < len(code):
        c = code[i]
        if c in "\"'":
            j = i + 1
            while j < len(code) and code[j] != c and code[j] != "\n":
                j += 2 if code[j] == "\\" else 1
            i = j + 1
            continue
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return len(code)


def literals(arguments):
    """Texts of the string literals in an argument list; adjacent literals are one text."""
    texts = []
    last_end = None
    for m in _LITERAL_RE.finditer(arguments):
        text = kiv_po.unescape(m.group(1))
        if last_end is not None and arguments[last_end:m.start()].strip() == "":
            texts[-1] += text
        else:
            texts.append(text)
        last_end = m.end()
    return texts


def scan(code):
    """(text, line) of every marked or designed literal of a C++ source."""
    code = strip_comments(code)
    found = []
    for m in _CALL_RE.finditer(code):
        open_paren = m.end() - 1
        close = argument_span(code, open_paren)
        line = code.count("\n", 0, m.start()) + 1
        for text in literals(code[open_paren + 1:close]):
            found.append((text, line))
    return found


def is_language(text, ignored):
    if not text.strip() or text in ignored:
        return False
    if re.search(r";[_^];|;dot\b", text, re.IGNORECASE):
        return False
    if re.match(r"^(:/|qrc:|\w+://|mailto:)|^[\w.+-]+@[\w-]+\.[\w.]+$", text):
        return False
    rest = re.sub(r"%\d+|%[-+ #0]*\d*(?:\.\d+)?[a-zA-Z]", " ", text)
    for word in UNIT_WORDS:
        rest = re.sub(r"(?<!\w)" + re.escape(word) + r"(?!\w)", " ", rest)
    return re.search(r"[^\W\d_]{2,}", rest) is not None


def read_ignored(path):
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {line.rstrip("\n") for line in f
                if line.strip() and not line.startswith("#")}


def program_texts(root, ignored):
    """text -> list of "file:line" where the program uses it."""
    texts = {}
    for folder in SOURCE_FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    code = f.read()
                for text, line in scan(code):
                    if is_language(text, ignored):
                        where = f"{os.path.relpath(path, root)}:{line}"
                        texts.setdefault(text, []).append(where)
    return texts


def missing(texts, catalogues):
    """code -> sorted texts that catalogue lacks or leaves untranslated."""
    result = {}
    for code, messages in catalogues.items():
        absent = sorted(t for t in texts if t not in messages or not messages[t].translated)
        if absent:
            result[code] = absent
    return result


def check(root):
    locale = os.path.join(root, "resources", "locale")
    ignored = read_ignored(os.path.join(locale, "not-language.txt"))
    catalogues = {name[:-3]: kiv_po.messages(os.path.join(locale, name))
                  for name in sorted(os.listdir(locale)) if name.endswith(".po")}
    if not catalogues:
        print(f"no catalogues in {locale}")
        return 1
    texts = program_texts(root, ignored)
    gaps = missing(texts, catalogues)
    for code, absent in gaps.items():
        print(f"{code}.po lacks {len(absent)} text(s) of the program:")
        for text in absent:
            print(f"  {text!r}  ({', '.join(texts[text])})")
    if gaps:
        return 1
    print(f"{len(texts)} texts of the program, all translated in "
          + ", ".join(f"{c}.po" for c in catalogues))
    return 0


SELF_TEST_SOURCE = r'''
// label->setText("Commented out");
/* setWindowTitle("Also commented out"); */
label->setText("Designed text");
setWindowTitle(QStringLiteral("Window title"));
QString a = kivTr("Runtime "
                  "text");
const char* b = kivTrNoop("Marked for later");
auto* act = new QAction(QIcon(":/icons/print.svg"), "&Print...", this);
tabs->addTab(page, "One stage");
caption->setText(kivTr("High pressure") + ": " + QString::number(p) + " bar");
cop->setText("COP;_;c;^; = 2.54");
value->setText("555.55");
tick->setText("15°C");
hint->setToolTip("Say \"hi\"\n");
QMessageBox::critical(this, "Error", "Error exporting to Excel");
setObjectName("NotUserVisible");
sym->setText("Qe");
url->SetURL("https://example.org");
mySetText("Not a designed call");
'''

SELF_TEST_EXPECTED = {"Designed text", "Window title", "Runtime text", "Marked for later",
                      "&Print...", "One stage", "High pressure", 'Say "hi"\n', "Error",
                      "Error exporting to Excel"}


def self_test():
    found = {t for t, _ in scan(SELF_TEST_SOURCE) if is_language(t, {"Qe"})}
    failures = []
    if found != SELF_TEST_EXPECTED:
        failures.append(f"scanner found {sorted(found)}, expected {sorted(SELF_TEST_EXPECTED)}")

    class Translated:
        translated = True

    class Fuzzy:
        translated = False

    gaps = missing({"A": [], "B": [], "C": []},
                   {"da": {"A": Translated(), "B": Fuzzy()}, "de": {"A": Translated(),
                                                                    "B": Translated(),
                                                                    "C": Translated()}})
    if gaps != {"da": ["B", "C"]}:
        failures.append(f"missing texts reported as {gaps}")
    lines = [line for t, line in scan(SELF_TEST_SOURCE) if t == "Designed text"]
    if lines != [4]:
        failures.append(f"'Designed text' reported on lines {lines}, expected [4]")
    for failure in failures:
        print(failure)
    if not failures:
        print("scanner self-test passed")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", help="source folder of the project")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.root:
        parser.error("--root is required")
    return check(args.root)


if __name__ == "__main__":
    sys.exit(main())
