#!/usr/bin/env bash
# The project's source files a command runs through, measured rather than read: Carrix runs under
# callgrind in a virtual display, the command is given with the mouse and keys, and every file with
# an instruction executed inside the command's handler is listed (inlined code counts for the file
# it is written in; Qt's own files are left out).
#   scripts/command-path.sh BUILD save     "Sauve Mot", both files named in their dialogs
#   scripts/command-path.sh BUILD letter   one letter typed in the grid, from the key press to the
#                                          cell repainted
# BUILD holds carrix; LISTES a folder holding the lists' Bds folder (as carrix-bds made it), the
# folder Carrix starts in. Needs
# valgrind, xdotool, Xvfb and openbox. Run by hand; the start under callgrind takes a minute or two.
set -euo pipefail
build=$(realpath "$1"); commande=$2
: "${LISTES:?LISTES: a folder holding the lists (Bds)}"
case $commande in
save) collecte=(--toggle-collect='TForm1::SauverClick*' --toggle-collect='QDialog::exec*') ;;
letter) collecte=(--toggle-collect='TStringGrid::keyPressEvent*' --toggle-collect='TStringGrid::keyReleaseEvent*'
                  --toggle-collect='TStringGrid::paintEvent*') ;;
*) echo "usage: $0 BUILD save|letter" >&2; exit 64 ;;
esac
travail=$(mktemp -d)
ecran=:$((90 + RANDOM % 100))
Xvfb "$ecran" -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$travail"' EXIT
export DISPLAY=$ecran XDG_STATE_HOME=$travail/etat XDG_DATA_HOME=$travail/donnees XDG_CONFIG_HOME=$travail/config
sleep 1
openbox >/dev/null 2>&1 &
mkdir -p "$travail/dossier"
cp -r "$LISTES/." "$travail/dossier/"
cd "$travail/dossier"
valgrind --tool=callgrind --callgrind-out-file="$travail/profil" --collect-atstart=no "${collecte[@]}" \
    "$build/carrix" >/dev/null 2>"$travail/valgrind.log" &
for _ in $(seq 1 300); do
    fenetre=$(xdotool search --onlyvisible --class carrix 2>/dev/null | head -1) && [ -n "$fenetre" ] && break
    sleep 1
done
[ -n "${fenetre:-}" ] || { echo "the window never showed" >&2; exit 1; }
sleep 5
if [ "$commande" = save ]; then
    xdotool mousemove --window "$fenetre" 485 51 click 1; sleep 15
    for fichier in grille.txt definitions.txt; do
        xdotool key ctrl+a; xdotool type "$travail/$fichier"; xdotool key Return; sleep 15
    done
    [ -f "$travail/grille.txt" ] && [ -f "$travail/definitions.txt" ] || { echo "the files were not saved" >&2; exit 1; }
else
    # The first cell chosen, then only the letter is counted.
    xdotool mousemove --window "$fenetre" 46 131 click 1; sleep 10
    callgrind_control -z >/dev/null 2>&1; sleep 2
    xdotool key a; sleep 10
fi
callgrind_control -d >/dev/null 2>&1; sleep 3
# Files named by fl=/fi=/fe= lines (names given once, then by number); a cost line counts for the file
# in force, except the line after calls=, which is a callee's cost at the call site.
python3 - "$travail"/profil.* <<'PY'
import re, sys
noms, fichiers, courant, apres = {}, set(), None, False
for ligne in open(sys.argv[-1], errors='replace'):
    if apres:
        apres = False
        continue
    if ligne.startswith('calls='):
        apres = True
        continue
    m = re.match(r'^(c?f[lie])=\((\d+)\)(?: (.*))?$', ligne.strip())
    if m:
        if m.group(3):
            noms[m.group(2)] = m.group(3)
        if not m.group(1).startswith('c'):
            courant = noms.get(m.group(2))
        continue
    if courant and re.match(r'^[+-]?\d', ligne) and re.search(r'/(src|tools)/', courant):
        fichiers.add(re.sub(r'.*?/(src|tools)/', r'\1/', courant))
sources = sorted(f for f in fichiers if not f.endswith('.h'))
entetes = sorted(f for f in fichiers if f.endswith('.h'))
dossiers = sorted({f.rsplit('/', 1)[0] for f in fichiers})
print('\n'.join(sources + entetes))
print('%d files and %d headers in %d folders' % (len(sources), len(entetes), len(dossiers)))
PY
