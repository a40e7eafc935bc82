#!/usr/bin/env python3
"""Writes locale/TranslatePct.ini: how much of the program's texts each catalogue translates.

The texts of the program are all messages found in any of the catalogues; a message counts as
translated when its translation is there and not marked fuzzy. The percentage is rounded down,
so 100 means every text.

    translate_pct.py --output <locale>/TranslatePct.ini resources/locale/da.po ...
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kiv_po  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", required=True)
    parser.add_argument("catalogues", nargs="+")
    args = parser.parse_args()

    catalogues = {os.path.splitext(os.path.basename(p))[0]: kiv_po.messages(p)
                  for p in args.catalogues}
    texts = set()
    for messages in catalogues.values():
        texts.update(messages)
    lines = ["[TranslatePct]"]
    for code in sorted(catalogues):
        messages = catalogues[code]
        done = sum(1 for t in texts if t in messages and messages[t].translated)
        percent = 100 * done // len(texts) if texts else 0
        lines.append(f"{code}={percent}")
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    with open(args.output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
