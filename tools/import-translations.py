#!/usr/bin/env python3
"""Fills the catalogues and the desktop files from translation tables.

A translation table is a tab-separated UTF-8 file named after its language
(de.tsv, fr.tsv, ...) with a header line "id<TAB>translation" and one line per
id of the string table. The string table (id, constraint, English source)
names every text: the window texts, the help lines help.01 to help.72, and the
desktop entry and metainfo texts (desktop.*, meta.*). In both tables "\\n" and
"\\r\\n" stand for line breaks.

Window texts are matched to the messages of i18n/quorbix2_<lang>.ts by their
English source, help lines by their line number (the message's "help line NN"
disambiguation). The desktop entry and the metainfo get their translated keys
and elements written anew for every language given.

Usage:
  tools/import-translations.py STRINGS.tsv LANG.tsv... [--root DIR]
Afterwards run the update_translations target, which puts the .ts files back
into the form lupdate writes, and the language tests.
"""

import argparse
import html
import os
import re
import sys

HELP_COMMENT = "help line %02d"
# Ids whose English source is the same as another's in the same window.
DISAMBIGUATED = {"menu.helphelp": ("TfQuorbix2", "Help", "Help menu item")}


def unescape_tsv(text):
    return text.replace("\\r\\n", "\r\n").replace("\\n", "\n")


def read_table(path, columns):
    rows = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines[1:], start=2):
        if not line.strip("\r"):
            continue
        line = line.rstrip("\r") if columns == 2 else line
        parts = line.split("\t")
        if len(parts) < columns:
            parts += [""] * (columns - len(parts))
        if len(parts) > columns:
            sys.exit("%s:%d: %d columns, expected %d" % (path, number, len(parts), columns))
        rows.append(parts)
    return rows


# ---- .ts files ---------------------------------------------------------------

MESSAGE = re.compile(r"<message>.*?</message>", re.S)


def ts_text(xml):
    """The text of a .ts element body: entities and <byte/> elements decoded."""
    xml = re.sub(r'<byte value="x([0-9a-fA-F]+)"/>', lambda m: chr(int(m.group(1), 16)), xml)
    return html.unescape(xml)


def ts_escape(text):
    out = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    out = out.replace('"', "&quot;").replace("'", "&apos;")
    return out.replace("\r", '<byte value="xd"/>')


def fill_ts(path, by_source, by_comment):
    with open(path, encoding="utf-8") as f:
        content = f.read()
    context_starts = [(m.start(), ts_text(m.group(1))) for m in re.finditer(r"<name>(.*?)</name>", content)]
    missing = []
    filled = 0

    def context_at(pos):
        name = None
        for start, ctx in context_starts:
            if start < pos:
                name = ctx
        return name

    def replace(match):
        nonlocal filled
        block = match.group(0)
        if 'type="vanished"' in block or 'type="obsolete"' in block:
            return block
        source = ts_text(re.search(r"<source>(.*?)</source>", block, re.S).group(1))
        comment_match = re.search(r"<comment>(.*?)</comment>", block, re.S)
        comment = ts_text(comment_match.group(1)) if comment_match else None
        context = context_at(match.start())
        translation = by_comment.get((context, source, comment))
        if translation is None and comment is None:
            translation = by_source.get(source)
        if translation is None:
            missing.append((context, source, comment))
            return block
        filled += 1
        new = "<translation>%s</translation>" % ts_escape(translation)
        return re.sub(r"<translation[^>]*?(/>|>.*?</translation>)", lambda _: new, block, count=1, flags=re.S)

    content = MESSAGE.sub(replace, content)
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)
    return filled, missing


# ---- Desktop entry -----------------------------------------------------------

DESKTOP_KEYS = {"Name": "desktop.name", "GenericName": "desktop.genericname", "Comment": "desktop.comment",
                "Keywords": "desktop.keywords"}


def fill_desktop(path, tables):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    lines = [l for l in lines if not re.match(r"^(%s)\[[^]]+\]=" % "|".join(DESKTOP_KEYS), l)]
    out = []
    for line in lines:
        out.append(line)
        key = line.split("=", 1)[0]
        if key in DESKTOP_KEYS and "=" in line:
            for lang, table in tables:
                out.append("%s[%s]=%s" % (key, lang, table[DESKTOP_KEYS[key]]))
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


# ---- Metainfo ------------------------------------------------------------------

def fill_metainfo(path, strings, tables):
    with open(path, encoding="utf-8") as f:
        content = f.read()
    # Start again from the English document.
    content = re.sub(r'\n[ \t]*<(\w+) xml:lang="[^"]+">.*?</\1>', "", content, flags=re.S)

    def normalise(text):
        return " ".join(text.split())

    english = {normalise(strings[i]): i for i in strings if i.startswith("meta.")}

    def translate(match):
        indent, tag, body = match.group(1), match.group(2), match.group(3)
        key = english.get(normalise(body))
        if key is None:
            return match.group(0)
        copies = [match.group(0)]
        for lang, table in tables:
            copies.append('%s<%s xml:lang="%s">%s</%s>' % (indent, tag, lang, html.escape(table[key], quote=False),
                                                          tag))
        return "\n".join(copies)

    content = re.sub(r"([ \t]*)<(summary|p|li|caption)>(.*?)</\2>", translate, content, flags=re.S)
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("strings")
    parser.add_argument("languages", nargs="+")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()

    strings = {row[0]: unescape_tsv(row[2]) for row in read_table(args.strings, 3)}
    tables = []
    failed = False
    for path in args.languages:
        lang = os.path.splitext(os.path.basename(path))[0]
        table = {row[0]: unescape_tsv(row[1]) for row in read_table(path, 2)}
        absent = [i for i in strings if i not in table]
        if absent:
            print("%s: no translation for %s" % (path, ", ".join(absent)), file=sys.stderr)
            failed = True
            continue
        by_source, by_comment = {}, {}
        for key, source in strings.items():
            line = re.fullmatch(r"help\.(\d+)", key)
            if line:
                if source:
                    by_comment[("TfHelp", source, HELP_COMMENT % int(line.group(1)))] = table[key]
            elif key in DISAMBIGUATED:
                by_comment[DISAMBIGUATED[key]] = table[key]
            elif not key.startswith(("desktop.", "meta.")):
                if source in by_source and by_source[source] != table[key]:
                    print("%s: %s has two translations; the first is used" % (lang, key), file=sys.stderr)
                by_source.setdefault(source, table[key])
        ts = os.path.join(args.root, "i18n", "quorbix2_%s.ts" % lang)
        filled, missing = fill_ts(ts, by_source, by_comment)
        print("%s: %d messages filled" % (os.path.relpath(ts, args.root), filled))
        for context, source, comment in missing:
            print("  not in the table: %s %r %s" % (context, source, comment or ""), file=sys.stderr)
            failed = True
        tables.append((lang, table))

    # A language given only by regions (pt_BR, pt_PT) also gets the bare
    # language key from its first region, as the program's choice does, so
    # that a desktop in one of the other regions does not fall back to English.
    named = {lang for lang, _ in tables}
    for i, (lang, table) in enumerate(list(tables)):
        base = lang.split("_")[0]
        if base != lang and base not in named:
            named.add(base)
            tables.insert(tables.index((lang, table)), (base, table))

    fill_desktop(os.path.join(args.root, "data", "io.github.quorbix.Quorbix2.desktop"), tables)
    fill_metainfo(os.path.join(args.root, "data", "io.github.quorbix.Quorbix2.metainfo.xml"), strings, tables)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
