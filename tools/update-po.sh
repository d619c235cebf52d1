#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes the catalogues of the game's texts for translators:
#   po/pelnorat.pot  every text the code asks for in Tr("...") or TrN("...", "...", n)
#                    in shell/, view/, rooms/ and platform/, with where it stands
#   po/lt.po         the Lithuanian catalogue: the code's own words, whole
#   po/LANG.po       every other language: new texts come in untranslated
#                    (or marked fuzzy beside a near one), gone ones are kept
#                    as obsolete at the end
# Then translate what is new or fuzzy in po/LANG.po (and drop its "fuzzy"
# mark); the test catalogues_complete fails until every text is translated.
#
#   tools/update-po.sh                  refresh po/
#   tools/update-po.sh --template FILE  only write the template to FILE
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

template() {
  local out="$1" body
  local folders=() folder
  for folder in shell view platform rooms; do [ -d "$folder" ] && folders+=("$folder"); done
  body="$(find "${folders[@]}" -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --files-from=- --output=- --language=C++ --from-code=UTF-8 \
      --keyword --keyword=Tr --keyword=TrN:1,2 --keyword=TrLater --add-comments=TRANSLATORS: \
      --no-wrap --sort-by-file | sed '1,/^$/d')"
  # A header of our own: the same every run, so that the file changes only
  # when the texts do.
  {
    printf '# The texts of Pelnorat, to translate.\n'
    printf 'msgid ""\nmsgstr ""\n"Project-Id-Version: Pelnorat\\n"\n"MIME-Version: 1.0\\n"\n'
    printf '"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n'
    printf '"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n"\n\n'
    printf '%s\n' "$body"
  } > "$out"
}

if [ "${1:-}" = "--template" ]; then
  template "$2"
  exit 0
fi

template po/pelnorat.pot

# Lithuanian: the code's own words, a text with plural forms in Lithuanian's
# three (the first for n as the code's first, the others as its second).
python3 - po/pelnorat.pot po/lt.po <<'PY'
import re, sys
template, out = sys.argv[1], sys.argv[2]
entries = open(template, encoding="utf-8").read().split("\n\n")[1:]
header = (
    '# Lithuanian: the game\'s own texts, as the code writes them.\n'
    'msgid ""\nmsgstr ""\n"Project-Id-Version: Pelnorat\\n"\n"Language: lt\\n"\n"MIME-Version: 1.0\\n"\n'
    '"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n'
    '"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : 2);\\n"\n')
blocks = [header]
for entry in entries:
    if not entry.strip():
        continue
    lines = entry.strip("\n").split("\n")
    kept, strings, key = [], {}, None
    for line in lines:
        m = re.match(r'(msgid_plural|msgid|msgstr(\[\d\])?) (".*")$', line)
        if m:
            key = m.group(1)
            strings.setdefault(key, []).append(m.group(3))
        elif line.startswith('"') and key:
            strings[key].append(line)
        else:
            kept.append(line)
    text = lambda k: "\n".join(strings[k])
    block = kept + ["msgid " + text("msgid")]
    if "msgid_plural" in strings:
        block += ["msgid_plural " + text("msgid_plural"), "msgstr[0] " + text("msgid"),
                  "msgstr[1] " + text("msgid_plural"), "msgstr[2] " + text("msgid_plural")]
    else:
        block += ["msgstr " + text("msgid")]
    blocks.append("\n".join(block) + "\n")
open(out, "w", encoding="utf-8").write("\n".join(blocks))
PY

for po in po/*.po; do
  [ "$po" = po/lt.po ] && continue
  msgmerge --quiet --update --backup=none --no-wrap "$po" po/pelnorat.pot
done
