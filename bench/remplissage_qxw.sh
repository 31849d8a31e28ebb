#!/bin/bash
# carrix-remplir against Qxw's batch filler, both as whole processes (lists loaded and indexed
# included), on the same grids and the same words, in one run. Run by hand, never by ctest:
#   bench/remplissage_qxw.sh BUILD LISTES GRILLE…
# BUILD holds carrix-remplir, LISTES the lists folder (2.bd … 15.bd). Qxw (`apt-get install qxw`)
# gets the same words in one file and a deck of the grid's word places, each cell as RRCC from 0.
# SEMENCES (20) seeded runs of carrix-remplir with a 5 s limit; QXW_FOIS (5) runs of Qxw, each
# with a limit of QXW_LIMITE (300) s; the runs alternate so the machine's load weighs on both.
set -euo pipefail
build=$1; listes=$2; shift 2
semences=${SEMENCES:-20}; qxw_fois=${QXW_FOIS:-5}; qxw_limite=${QXW_LIMITE:-300}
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

# Wall time in ms of a command, its exit code and its peak memory in KB on the output.
mesurer() {
    local debut fin code
    debut=$(date +%s%N)
    set +e; /usr/bin/time -f %M -o "$travail/memoire" "$@" > "$travail/sortie" 2> /dev/null; code=$?; set -e
    fin=$(date +%s%N)
    echo "$(( (fin - debut) / 1000000 )) $code $(tail -1 "$travail/memoire")"
}

stats() { sort -n | awk '{ v[NR] = $1 } END { printf "médiane %d ms, pire %d ms", v[int((NR + 1) / 2)], v[NR] }'; }

for grille in "$@"; do
    nom=$(basename "$grille" .txt)
    deck "$grille" > "$travail/$nom.qxd"
    : > "$travail/carrix"; : > "$travail/qxw"; remplies=0; memoire=0
    for s in $(seq 1 "$semences"); do
        read -r ms code ko < <(mesurer "$build/carrix-remplir" --listes "$listes" --graine "$s" --temps-max 5 "$grille")
        echo "$ms" >> "$travail/carrix"; [ "$code" = 0 ] && remplies=$((remplies + 1)); memoire=$ko
        if [ "$s" -le "$qxw_fois" ]; then
            read -r ms code ko < <(mesurer timeout "$qxw_limite" "$qxw" -b -d "$travail/mots.txt" "$travail/$nom.qxd")
            grep -q '^W0 ' "$travail/sortie" || ms="$((qxw_limite * 1000))"   # no fill in time
            echo "$ms" >> "$travail/qxw"
        fi
    done
    mc=$(sort -n "$travail/carrix" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    mq=$(sort -n "$travail/qxw" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    echo "$nom  carrix-remplir : $(stats < "$travail/carrix"), $remplies/$semences remplies, mémoire $((memoire / 1024)) Mo"
    echo "$nom  qxw -b         : $(stats < "$travail/qxw") ($qxw_fois fois)"
    awk -v c="$mc" -v q="$mq" -v n="$nom" 'BEGIN { printf "%s  rapport des médianes : %.1f ×\n", n, q / c }'
done
