#!/usr/bin/env python3
"""Writes data/state-names-iso.tsv: the names of states and territories in
Debian's iso-codes (ISO 3166-1 and ISO 3166-3, in English and in their
Italian translation, with the alpha-2 and alpha-3 codes) and in glibc's locale sources (the name each locale
gives its own country), each with its ISO alpha-3 code.

    state-names-iso.py [ROOT] > data/state-names-iso.tsv

ROOT is where /usr/share stands (/ unless given). Names in another
alphabet are left out: only those written in Latin letters can be typed
as a key. The build reads the file; this script only regenerates it when
the packages change (iso-codes, locales)."""

import gettext
import json
import os
import re
import sys
import unicodedata


def latin(name):
    """Whether every letter of the name is a Latin one."""
    for c in name:
        if c.isalpha() and not unicodedata.name(c, "").startswith("LATIN"):
            return False
    return True


def locale_text(value):
    """A locale source's string, with its <Uxxxx> escapes read."""
    return re.sub(r"<U([0-9A-Fa-f]{4,8})>", lambda m: chr(int(m.group(1), 16)), value)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "/"
    share = os.path.join(root, "usr/share")
    rows = []  # (alpha3, list, field, language, name)

    for part, key in (("3166-1", "3166-1"), ("3166-3", "3166-3")):
        with open(os.path.join(share, "iso-codes/json/iso_%s.json" % part), encoding="utf-8") as f:
            entries = json.load(f)[key]
        mo = os.path.join(share, "locale/it/LC_MESSAGES/iso_%s.mo" % part)
        with open(mo, "rb") as f:
            italian = gettext.GNUTranslations(f)
        for e in entries:
            # The codes too: where one spells the initials of a name, people
            # write it for the state (US, of United States).
            for field in ("alpha_2", "alpha_3"):
                rows.append((e["alpha_3"], part, field, "", e[field]))
            for field in ("name", "official_name", "common_name"):
                if field in e:
                    rows.append((e["alpha_3"], part, field, "en", e[field]))
                    translated = italian.gettext(e[field])
                    if translated != e[field]:
                        rows.append((e["alpha_3"], part, field, "it", translated))

    locales = os.path.join(share, "i18n/locales")
    for locale in sorted(os.listdir(locales)):
        name = alpha3 = None
        with open(os.path.join(locales, locale), encoding="utf-8", errors="replace") as f:
            for line in f:
                m = re.match(r'\s*(country_name|country_ab3)\s+"([^"]*)"', line)
                if m and m.group(1) == "country_name":
                    name = locale_text(m.group(2))
                elif m:
                    alpha3 = m.group(2)
        if name and alpha3 and re.fullmatch(r"[A-Z]{3}", alpha3):
            rows.append((alpha3, "locale", "country_name", locale.split("_")[0].split("@")[0], name))

    seen = set()
    print("alpha3\tlist\tfield\tlanguage\tname")
    for alpha3, part, field, language, name in rows:
        name = " ".join(name.split())
        if not name or not latin(name) or (alpha3, name) in seen:
            continue
        seen.add((alpha3, name))
        print("%s\t%s\t%s\t%s\t%s" % (alpha3, part, field, language, name))


if __name__ == "__main__":
    main()
