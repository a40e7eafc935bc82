"""Reading GNU gettext .po catalogues, for the catalogue tools of the build."""

import re

_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "a": "\a", "b": "\b",
            "f": "\f", "v": "\v"}


def unescape(body):
    """The text of a C-style string literal body (without the quotes)."""
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\" or i + 1 >= len(body):
            out.append(c)
            i += 1
            continue
        n = body[i + 1]
        if n in _ESCAPES:
            out.append(_ESCAPES[n])
            i += 2
        elif n == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            digits = m.group(0) if m else ""
            out.append(chr(int(digits, 16)) if digits else "x")
            i += 2 + len(digits)
        elif n in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(chr(int(m.group(0), 8)))
            i += 1 + len(m.group(0))
        else:
            out.append(n)
            i += 2
    return "".join(out)


class Entry:
    def __init__(self):
        self.msgctxt = None
        self.msgid = None
        self.msgid_plural = None
        self.msgstr = []
        self.fuzzy = False
        self.obsolete = False
        self.references = []  # "file:line" of the "#:" comments

    @property
    def translated(self):
        return not self.fuzzy and bool(self.msgstr) and all(self.msgstr)


def read_po(path):
    """Entries of a .po file, the header included (msgid "")."""
    with open(path, encoding="utf-8") as f:
        return parse_po(f)


def parse_po(lines):
    """Entries of the lines of a .po text, the header included (msgid "")."""
    entries = []
    entry = Entry()
    field = None

    def flush():
        nonlocal entry, field
        if entry.msgid is not None:
            entries.append(entry)
        entry = Entry()
        field = None

    for raw in lines:
        line = raw.strip()
        if not line:
            flush()
            continue
        if line.startswith("#~"):
            if entry.msgid is not None and not entry.obsolete:
                flush()
            entry.obsolete = True
            line = line[2:].strip()
            if not line:
                continue
        elif line.startswith("#"):
            if entry.msgid is not None:
                flush()
            if line.startswith("#,") and "fuzzy" in line:
                entry.fuzzy = True
            if line.startswith("#:"):
                entry.references += line[2:].split()
            continue
        m = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+"(.*)"$', line)
        if m:
            keyword = m.group(1)
            text = unescape(m.group(3))
            if keyword == "msgctxt" or (keyword == "msgid" and entry.msgid is not None
                                        and entry.msgstr):
                if entry.msgid is not None:
                    flush()
            if keyword == "msgctxt":
                entry.msgctxt = text
            elif keyword == "msgid":
                entry.msgid = text
            elif keyword == "msgid_plural":
                entry.msgid_plural = text
            else:
                entry.msgstr.append(text)
            field = keyword
            continue
        m = re.match(r'^"(.*)"$', line)
        if m and field:
            text = unescape(m.group(1))
            if field == "msgctxt":
                entry.msgctxt += text
            elif field == "msgid":
                entry.msgid += text
            elif field == "msgid_plural":
                entry.msgid_plural += text
            else:
                entry.msgstr[-1] += text
    flush()
    return entries


def messages(path):
    """The live messages of a catalogue: msgid -> entry, header and obsolete entries left out."""
    return {e.msgid: e for e in read_po(path)
            if e.msgid and not e.obsolete and e.msgctxt is None}
