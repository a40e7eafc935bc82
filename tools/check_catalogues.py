#!/usr/bin/env python3
"""Fails when a user-visible text of the program is missing from a translation catalogue.

Every string literal of the C++ sources in support/, grid/, chart/, results/, app/ and cycles/
is taken out with xgettext (gettext's own extractor, --extract-all), so a text counts however
it reaches a widget or a message: marked with kivTr/kivTrNoop, given to setText, or handed
through a helper of the program's own. Each literal is user-visible unless it is shown to be
something else:

  * not language: no run of two letters once numbers, format placeholders (%1, %d) and the
    unit words bar, kJ, kg, kPa, MPa, Pa, K, J, W, kW, m, degC are taken out ("15 K", "555.55");
    math-label markup ("COP;_;c;^; = 2.54"); resource paths, web and mail addresses;
  * a name: an identifier with a capital inside, a digit or an underscore ("LblPoint1_2",
    "TeGasBypass"), or dotted lower-case words ("frostline.cycles");
  * written where no user reads it: inside setObjectName, findChild, setProperty,
    setStyleSheet, the settings reader and writer, the logging calls, the translation
    runtime's set-up and the engine's log, or in a throw statement (diagnostics keep the
    words of the code that raised them);
  * one of the exact texts of resources/locale/not-language.txt (symbols such as "Qe");
  * in a file of DATA_FILES, with the reason given there.

Every user-visible literal must have a translation, not fuzzy, in each catalogue
resources/locale/<code>.po, with the literal exactly as msgid (accelerator '&' and trailing
"..." included).

    check_catalogues.py --root <source folder>     check the program's sources
    check_catalogues.py --self-test                check the check itself on small trees
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kiv_po  # noqa: E402

SOURCE_FOLDERS = ("support", "grid", "chart", "results", "app", "cycles")
SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".cxx")
UNIT_WORDS = ("bar", "kJ", "kg", "kPa", "MPa", "Pa", "K", "J", "W", "kW", "m", "°C")

# Calls whose string arguments no user reads: names, keys, patterns, fonts, comparisons, logs,
# kivNoTr, which marks a text shown as it stands in every language (support/kivTr.h), and
# ToolText, a text of the command-line tool, which speaks English (cycles/CycleOptions.h).
HIDDEN_CALLS = {
    "setObjectName", "objectName", "findChild", "findChildren", "setProperty", "property",
    "inherits", "setStyleSheet", "Q_LOGGING_CATEGORY", "TextDomain", "ExcludeClass",
    "ReadString", "ReadInteger", "WriteString", "WriteInteger", "ReadSection",
    "SectionExists", "ValueExists", "EraseSection", "GetString", "qputenv", "qgetenv",
    "qEnvironmentVariable", "qEnvironmentVariableIsEmpty", "CycleLog", "CycleLogValue",
    "QFont", "setFamily", "setFamilies", "contains", "startsWith", "endsWith", "indexOf",
    "lastIndexOf", "compare", "toString", "fromString", "HeaderField", "kivNoTr", "ToolText",
}
# The program's own calls that take an object name: argument number (from 1) -> hidden.
NAME_ARGUMENTS = {
    "TCyclePageWidget": 1, "AddPanel": 2, "AddPointLabel": 2, "AddControlledBox": 2,
    "TSliderPanel": 2, "TCapacityPanel": 1, "TPointLabel": 1, "TChartBox": 1, "Report": 2, "save": 2,
}
# Words that open a statement rather than name a call.
KEYWORDS = {"if", "while", "for", "switch", "return", "sizeof", "catch"}
# Calls that only pass a literal on: the call around them decides.
PASSING_CALLS = {
    "QStringLiteral", "QLatin1String", "QLatin1StringView", "QLatin1Char", "QString",
    "QByteArray", "QStringView", "fromLatin1", "fromUtf8", "fromStdString", "string",
}
# Statements that write to the log rather than to the user.
LOG_CALLS = re.compile(r"\b(qDebug|qInfo|qWarning|qCritical|qCDebug|qCInfo|qCWarning)\s*\(")

# Files whose literals are data, not texts for the user, or shown as they stand.
DATA_FILES = {
    "support/CkivLanguageTable.cpp": "language names are shown in English in every language",
    "support/CkivMathText.cpp": "the markup's names of letters and its character classes",
    "support/CkivVersionInfo.cpp": "names of the version block's fields",
    "support/CkivProductVersionHandler.cpp": "folder, file and key names of the settings",
    "grid/CkivColumnCompare.cpp": "date and time patterns that sorting recognises",
    "grid/CkivGridTypes.h": "messages of grid misuse, a programming error, in the code's words",
}

_LITERAL_RE = re.compile(r'(?:u8|u|U|L)?R?"((?:[^"\\\n]|\\.)*)"')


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


def is_language(text, ignored):
    if not text.strip() or text in ignored:
        return False
    if re.search(r";[_^];|;dot\b", text, re.IGNORECASE):
        return False
    if re.match(r"^(:/|qrc:|\w+://|mailto:)|^[\w.+-]+@[\w-]+\.[\w.]+$", text):
        return False
    rest = "".join(" " if unicodedata.category(c).startswith("N") else c for c in text)
    rest = re.sub(r"%\d+|%[-+ #0]*\d*(?:\.\d+)?[a-zA-Z]", " ", rest)
    for word in UNIT_WORDS:
        rest = re.sub(r"(?<!\w)" + re.escape(word) + r"(?!\w)", " ", rest)
    return re.search(r"[^\W\d_]{2,}", rest) is not None


def is_name(text):
    """Identifiers with a capital inside, a digit or an underscore, dotted lower-case words and
    paths: object, property, category and file names, never words of a sentence."""
    if re.fullmatch(r"[A-Za-z_]\w*", text):
        return re.search(r"[a-z][A-Z]|[A-Z]{2}[a-z]|\d|_", text) is not None or \
            re.fullmatch(r"[a-z]{1,4}", text) is not None  # codes and suffixes: "vo", "png"
    if re.fullmatch(r"[a-z0-9_]+(\.[a-z0-9_]+)+|[A-Za-z_]\w*\.", text):
        return True
    return not re.search(r"\s", text) and re.search(r"/|^\.|\.[a-z]{2,4}$", text) is not None


def enclosing_call(code, pos):
    """Name of the innermost call whose argument list holds position pos, passing calls
    skipped, with the number (from 1) of the argument; ("", 0) when pos is in no call."""
    depth = 0
    argument = 1
    i = pos - 1
    while i >= 0:
        c = code[i]
        if c in ")]}":
            depth += 1
        elif c == "," and depth == 0:
            argument += 1
        elif c in "([{":
            if depth > 0:
                depth -= 1
            elif c == "{" and re.search(r"[(,=]\s*$", code[:i]):
                argument = 1  # a braced list inside an expression: look further out
            elif c != "(":
                return "", 0
            else:
                name = call_name(code[:i])
                if name in KEYWORDS:
                    return "", 0
                if name not in PASSING_CALLS:
                    return name, argument
                argument = 1
        elif c == ";" and depth == 0:
            return "", 0
        i -= 1
    return "", 0


def call_name(before):
    """The name of the call whose "(" follows before: a function, or for a declaration such
    as QFont f(...) the type."""
    m = re.search(r"(?:([A-Za-z_][\w:]*)\s*[&*]?\s+)?([A-Za-z_][\w:]*)\s*(<[^()]*>)?\s*$",
                  before)
    if not m:
        return ""
    declared_type = m.group(1)
    name = m.group(2).split("::")[-1]
    if declared_type and declared_type.split("::")[-1] in HIDDEN_CALLS | PASSING_CALLS:
        return declared_type.split("::")[-1]
    return name


def statement_start(code, pos):
    """Index where the statement holding pos begins."""
    return max(code.rfind(";", 0, pos), code.rfind("{", 0, pos), code.rfind("}", 0, pos)) + 1


def literal_positions(code, line, text):
    """Offsets of the literals on a line (1-based) whose text is text or begins it."""
    start = 0
    for _ in range(line - 1):
        start = code.find("\n", start) + 1
    end = code.find("\n", start)
    end = len(code) if end < 0 else end
    found = []
    for m in _LITERAL_RE.finditer(code, start, end):
        piece = kiv_po.unescape(m.group(1))
        if piece and text.startswith(piece):
            found.append(m.start())
    return found


def seen_by_user(code, pos, text):
    if is_name(text):
        return False
    call, argument = enclosing_call(code, pos)
    if call in HIDDEN_CALLS or NAME_ARGUMENTS.get(call) == argument:
        return False
    statement = code[statement_start(code, pos):pos]
    if re.search(r"[=!]=\s*(\w+\s*\(\s*)*$", statement):
        return False  # compared with, not shown
    return not (re.search(r"\bthrow\b", statement) or LOG_CALLS.search(statement))


def source_files(root):
    for folder in SOURCE_FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(base, name), root)


def extract(root, files):
    """(text, ["file:line", ...]) of every string literal, as xgettext takes them out."""
    if not files:
        return []
    with tempfile.TemporaryDirectory() as tmp:
        listing = os.path.join(tmp, "files")
        with open(listing, "w", encoding="utf-8") as f:
            f.write("\n".join(files) + "\n")
        out = subprocess.run(["xgettext", "--extract-all", "--language=C++", "--from-code=UTF-8",
                              "--no-wrap", "--directory", root, "--files-from", listing,
                              "--output", "-"],
                             capture_output=True, text=True, encoding="utf-8", check=True)
    return [(e.msgid, e.references) for e in kiv_po.parse_po(out.stdout.splitlines())
            if e.msgid]


def program_texts(root, ignored):
    """text -> list of "file:line" where the user sees it."""
    files = [f for f in source_files(root) if f.replace(os.sep, "/") not in DATA_FILES]
    codes = {}
    texts = {}
    for text, references in extract(root, files):
        if not is_language(text, ignored):
            continue
        for ref in references:
            file, _, line = ref.rpartition(":")
            if file not in codes:
                with open(os.path.join(root, file), encoding="utf-8", errors="replace") as f:
                    codes[file] = strip_comments(f.read())
            code = codes[file]
            positions = literal_positions(code, int(line), text) or [None]
            if any(p is None or seen_by_user(code, p, text) for p in positions):
                texts.setdefault(text, []).append(ref)
    return texts


def read_ignored(path):
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {line.rstrip("\n") for line in f
                if line.strip() and not line.startswith("#")}


def missing(texts, catalogues):
    """code -> sorted texts that catalogue lacks or leaves untranslated."""
    result = {}
    for code, messages in catalogues.items():
        absent = sorted(t for t in texts if t not in messages or not messages[t].translated)
        if absent:
            result[code] = absent
    return result


def check(root, out=sys.stdout):
    locale = os.path.join(root, "resources", "locale")
    ignored = read_ignored(os.path.join(locale, "not-language.txt"))
    catalogues = {name[:-3]: kiv_po.messages(os.path.join(locale, name))
                  for name in sorted(os.listdir(locale)) if name.endswith(".po")}
    if not catalogues:
        print(f"no catalogues in {locale}", file=out)
        return 1
    texts = program_texts(root, ignored)
    gaps = missing(texts, catalogues)
    for code, absent in gaps.items():
        print(f"{code}.po lacks {len(absent)} text(s) of the program:", file=out)
        for text in absent:
            print(f"  {text!r}  ({', '.join(texts[text])})", file=out)
    if gaps:
        return 1
    print(f"{len(texts)} texts of the program, all translated in "
          + ", ".join(f"{c}.po" for c in catalogues), file=out)
    return 0


SELF_TEST_SOURCE = r'''
#include "NotAText.h"
// label->setText("Commented out");
/* setWindowTitle("Also commented out"); */
void AddRow(const QString& text);
QString Caption(const char* title);

void Build() {
    label->setText("Designed text");
    setWindowTitle(QStringLiteral("Window title"));
    QString a = kivTr("Runtime "
                      "text");
    AddRow(QStringLiteral("Through a helper"));
    Caption(kivTrNoop("Marked for later"));
    auto* act = new QAction(QIcon(":/icons/print.svg"), "&Print...", this);
    cop->setText("COP;_;c;^; = 2.54");
    value->setText("555.55");
    tick->setText("15°C");
    setObjectName(QStringLiteral("Panel") + name);
    panel->setStyleSheet(QStringLiteral("color: navy"));
    box->findChild<QLabel*>(QStringLiteral("Caption"));
    AddPanel(kind, QStringLiteral("TeGasBypass"), 0, 0);
    sym->setText("Qe");
    url->SetURL("https://example.org");
    qWarning().noquote() << QStringLiteral("A log line for the developer");
    if (!ok) throw std::logic_error("a diagnostic of the code");
    ini.ReadString(QStringLiteral("Global"), QStringLiteral("LanguageID"));
}
'''

SELF_TEST_EXPECTED = {"Designed text", "Window title", "Runtime text", "Through a helper",
                      "Marked for later", "&Print..."}


def po_text(messages):
    lines = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for text in sorted(messages):
        escaped = text.replace("\\", "\\\\").replace('"', '\\"')
        lines += [f'msgid "{escaped}"', f'msgstr "x {escaped}"', ""]
    return "\n".join(lines)


def check_tree(source, messages):
    """Result and output of check() on a tree of one source file and one catalogue."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "app"))
        os.makedirs(os.path.join(root, "resources", "locale"))
        with open(os.path.join(root, "app", "Window.cpp"), "w", encoding="utf-8") as f:
            f.write(source)
        with open(os.path.join(root, "resources", "locale", "da.po"), "w",
                  encoding="utf-8") as f:
            f.write(po_text(messages))
        with open(os.path.join(root, "resources", "locale", "not-language.txt"), "w",
                  encoding="utf-8") as f:
            f.write("Qe\n")
        found = program_texts(root, {"Qe"})

        class Sink:
            text = ""

            def write(self, s):
                self.text += s
        sink = Sink()
        return check(root, sink), sink.text, found


def self_test():
    failures = []
    result, _, found = check_tree(SELF_TEST_SOURCE, SELF_TEST_EXPECTED)
    if set(found) != SELF_TEST_EXPECTED:
        failures.append(f"user-visible texts found: {sorted(found)}, "
                        f"expected {sorted(SELF_TEST_EXPECTED)}")
    if found.get("Designed text") != ["app/Window.cpp:9"]:
        failures.append(f"'Designed text' reported at {found.get('Designed text')}")
    if result != 0:
        failures.append("a complete catalogue fails the check")
    # A text missing from the catalogue, handed to the widget through a helper: the check fails
    # and names it.
    result, output, _ = check_tree(SELF_TEST_SOURCE, SELF_TEST_EXPECTED - {"Through a helper"})
    if result == 0 or "'Through a helper'" not in output:
        failures.append(f"a missing text passes the check: {output!r}")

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
    for failure in failures:
        print(failure)
    if not failures:
        print("catalogue check self-test passed")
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
