#!/bin/sh
# Makes the library of systems (biblioteca/N-G.txt) with our optimizer: for
# N = 8..30 numbers and the guarantees G = 4, 3, 2 numbers in common, the
# full system of the numbers 1..N reduced by the one-pass reduction and then
# optimized with a fixed seed, a fixed number of chains and a MOVE BUDGET per
# chain (never a time limit), so running it again gives the same files on any
# machine. Prints one line per system (see generar_biblioteca.cpp).
# Usage: scripts/generar_biblioteca.sh [BUILD_DIR [N-G ...]]  (default build,
# every system; naming systems, as 15-4 29-3, remakes only those).
# See docs/library.md.
set -eu
cd "$(dirname "$0")/.."
programa="${1:-build}/scripts/zorvandia-biblioteca"
[ $# -gt 0 ] && shift
semilla=2026
cadenas=2

# Moves per chain: a move walks the candidates on the border of the bet it
# changes, C(4, G-1) C(N-6, 5-G) of them on each side, and looks for the bet
# closest to an uncovered candidate among all bets, so the budget shrinks as
# those grow, keeping each system near a second or two of CPU per chain and
# the whole library within about 20 minutes of CPU.
presupuesto() {
    n=$1
    g=$2
    m=$((n - 6))
    case $g in
        4) echo $((100000 * (n - 4))) ;;
        3) echo $((30000000 / (m * (m - 1) / 2 + 10))) ;;
        2) echo $((60000000 / (m * (m - 1) * (m - 2) / 6 + 30))) ;;
    esac
}

# Systems searched longer than the budget above gives, moves per chain (about
# a million moves a second of CPU for 15 numbers "4 (n-1)"): with 16 million,
# 14-4 reached 75, 15-4 108, 16-4 152, 17-4 206, 18-4 271 and 19-4 351 (77,
# 111, 155, 209, 275 and 354 with the budgets above); 13-4 stayed at 50.
mayor() {
    case $1 in
        14-4 | 15-4 | 16-4 | 17-4 | 18-4 | 19-4) echo 16000000 ;;
        *) presupuesto "${1%-*}" "${1#*-}" ;;
    esac
}

hacer() {
    "$programa" "biblioteca/$1.txt" "${1%-*}" "${1#*-}" "$(mayor "$1")" "$semilla" "$cadenas"
}

if [ $# -gt 0 ]; then
    for sistema in "$@"; do hacer "$sistema"; done
    exit 0
fi
for n in $(seq 8 30); do
    for g in 4 3 2; do hacer "$n-$g"; done
done
