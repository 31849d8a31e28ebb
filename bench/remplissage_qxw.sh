#!/bin/bash
# carrix-remplir against the reference build's carrix-remplir and Qxw's batch filler, all as whole
# processes (lists loaded and indexed included), on the same grids and the same words, in one run:
# fill times, and the quality of the fills — the share of their words of 3 letters or more among the
# 50,000 most frequent forms of a frequency table, their mean score and their words under the floor
# (scores from the lists' notes.txt). Run by hand, never by ctest:
#   bench/remplissage_qxw.sh BUILD LISTES GRILLE…
# BUILD holds carrix-remplir, LISTES the lists folder (2.bd … 15.bd, notes.txt). REFERENCE (the main
# checkout's build, /work/main/build) holds the carrix-remplir to compare with; FREQUENCES the table
# (../shared/donnees/frequences-fr-50k.txt); NOTE_MIN the floor counted against (50, the default).
# Qxw (`apt-get install qxw`) gets the same words in one file and a deck of the grid's word places,
# each cell as RRCC from 0. SEMENCES (20) seeded runs of each carrix-remplir with a 5 s limit;
# QXW_FOIS (5) runs of Qxw, each with a limit of QXW_LIMITE (300) s; the runs alternate so the
# machine's load weighs on all.
set -euo pipefail
shopt -s nullglob
build=$1; listes=$2; shift 2
semences=${SEMENCES:-20}; qxw_fois=${QXW_FOIS:-5}; qxw_limite=${QXW_LIMITE:-300}
reference=${REFERENCE:-/work/main/build}
frequences=${FREQUENCES:-$(dirname "$0")/../../shared/donnees/frequences-fr-50k.txt}
note_min=${NOTE_MIN:-50}
qxw=$(command -v qxw || echo /usr/games/qxw)
travail=$(mktemp -d); trap 'rm -rf "$travail"' EXIT
for n in $(seq 2 15); do tr -d '\r' < "$listes/$n.bd"; done > "$travail/mots.txt"

# The word places of a grid file as a Qxw deck: rows then columns, runs of two cells or more.
deck() {
    python3 - "$1" <<'PY'
import sys
d = open(sys.argv[1], 'rb').read().replace(b'\r\n', b'\n').split(b'\n')
C, R, cases = int(d[-2]) - 1, int(d[-1]) - 1, d[0]
noire = lambda r, c: cases[r * C + c] == 0xDB
for sens in (0, 1):
    for a in range(R if sens == 0 else C):
        b, n = 0, C if sens == 0 else R
        while b < n:
            rc = lambda k: (a, k) if sens == 0 else (k, a)
            if noire(*rc(b)): b += 1; continue
            debut = b
            while b < n and not noire(*rc(b)): b += 1
            if b - debut >= 2: print(' '.join('%02d%02d' % rc(k) for k in range(debut, b)))
PY
}

# The quality of fills: each file a grid file (.grille) or Qxw's output (.qxw, "W<n> MOT" lines).
qualite() {
    python3 - "$listes/notes.txt" "$frequences" "$note_min" "$@" <<'PY'
import sys, unicodedata
notes_f, freq_f, plancher, fichiers = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
frequents = set()
for i, ligne in enumerate(open(freq_f, encoding='utf-8')):
    if i >= 50000: break
    f = unicodedata.normalize('NFD', ligne.split()[0]).encode('ascii', 'ignore').decode().upper()
    if f.isalpha(): frequents.add(f)
notes = {}
for ligne in open(notes_f):
    m, _, n = ligne.strip().partition(';')
    if n.isdigit(): notes[m] = int(n)
def mots(chemin):
    if chemin.endswith('.qxw'):
        return [l.split()[1] for l in open(chemin) if l.startswith('W') and len(l.split()) == 2]
    d = open(chemin, 'rb').read().replace(b'\r\n', b'\n').split(b'\n')
    C, R = int(d[-2]) - 1, int(d[-1]) - 1
    rangees = [d[0][r * C:(r + 1) * C] for r in range(R)]
    colonnes = [bytes(rangees[r][c] for r in range(R)) for c in range(C)]
    return [m.decode('latin1') for l in rangees + colonnes for m in l.split(b'\xdb') if len(m) >= 2]
n3 = f3 = total = somme = sous = grilles = 0
for chemin in fichiers:
    liste = mots(chemin)
    if not liste: continue
    grilles += 1
    for m in liste:
        note = notes.get(m, 30)
        total += 1; somme += note; sous += note < plancher
        if len(m) >= 3: n3 += 1; f3 += m in frequents
if grilles:
    print('mots fréquents %.1f %%, note moyenne %.1f, %.1f mots sous %d par grille' % (100 * f3 / n3, somme / total, sous / grilles, plancher))
else:
    print('aucune grille remplie')
PY
}

# Wall time in ms of a command, its exit code and its peak memory in KB on the output.
mesurer() {
    local debut fin code
    debut=$(date +%s%N)
    set +e; /usr/bin/time -f %M -o "$travail/memoire" "$@" > "$travail/sortie" 2> /dev/null; code=$?; set -e
    fin=$(date +%s%N)
    echo "$(( (fin - debut) / 1000000 )) $code $(tail -1 "$travail/memoire")"
}

stats() { sort -n | awk '{ v[NR] = $1 } END { printf "médiane %d ms, pire %d ms", v[int((NR + 1) / 2)], v[NR] }'; }
mediane() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for grille in "$@"; do
    nom=$(basename "$grille" .txt)
    deck "$grille" > "$travail/$nom.qxd"
    : > "$travail/carrix"; : > "$travail/reference"; : > "$travail/qxw"
    rm -f "$travail"/*.grille "$travail"/*.qxw
    remplies=0; remplies_ref=0; memoire=0
    for s in $(seq 1 "$semences"); do
        read -r ms code ko < <(mesurer "$build/carrix-remplir" --listes "$listes" --graine "$s" --temps-max 5 "$grille")
        echo "$ms" >> "$travail/carrix"; memoire=$ko
        [ "$code" = 0 ] && { remplies=$((remplies + 1)); cp "$travail/sortie" "$travail/c$s.grille"; }
        read -r ms code ko < <(mesurer "$reference/carrix-remplir" --listes "$listes" --graine "$s" --temps-max 5 "$grille")
        echo "$ms" >> "$travail/reference"
        [ "$code" = 0 ] && { remplies_ref=$((remplies_ref + 1)); cp "$travail/sortie" "$travail/r$s.grille"; }
        if [ "$s" -le "$qxw_fois" ]; then
            read -r ms code ko < <(mesurer timeout "$qxw_limite" "$qxw" -b -d "$travail/mots.txt" "$travail/$nom.qxd")
            if grep -q '^W0 ' "$travail/sortie"; then cp "$travail/sortie" "$travail/q$s.qxw"; else ms="$((qxw_limite * 1000))"; fi
            echo "$ms" >> "$travail/qxw"
        fi
    done
    mc=$(mediane "$travail/carrix"); mq=$(mediane "$travail/qxw")
    echo "$nom  carrix-remplir : $(stats < "$travail/carrix"), $remplies/$semences remplies, mémoire $((memoire / 1024)) Mo"
    echo "$nom      qualité    : $(qualite "$travail"/c*.grille)"
    echo "$nom  référence      : $(stats < "$travail/reference"), $remplies_ref/$semences remplies"
    echo "$nom      qualité    : $(qualite "$travail"/r*.grille)"
    echo "$nom  qxw -b         : $(stats < "$travail/qxw") ($qxw_fois fois)"
    echo "$nom      qualité    : $(qualite "$travail"/q*.qxw)"
    awk -v c="$mc" -v q="$mq" -v n="$nom" 'BEGIN { printf "%s  rapport des médianes qxw / carrix-remplir : %.1f ×\n", n, q / c }'
done

# Ten proposals of each grid, by the build's carrix-remplir.
for grille in "$@"; do
    nom=$(basename "$grille" .txt)
    read -r ms code ko < <(mesurer "$build/carrix-remplir" --listes "$listes" --propositions 10 "$grille" "$travail/p.txt")
    echo "$nom  10 propositions : $ms ms, $(ls "$travail"/p-*.txt 2>/dev/null | wc -l) écrites (code $code)"
    rm -f "$travail"/p-*.txt
done
