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
# those grow, keeping each system near a second or two of CPU per chain (the
# systems `mayor` names below take longer: about 90 minutes of CPU in all).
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

# Systems searched longer than the budget above gives: moves per chain and
# seed. The "4 (n-1)" rows from 13 numbers up have twice the moves a chain
# makes in 60 s of CPU on its row (measured with
# `zorvandia-biblioteca FILE N 4 60s 1234 2`, about a million moves a second
# for 13 numbers, fewer for more) and the command line's default seed 1234,
# so each file is at most what `calc --optimize 60 --cpu-seconds --threads 2`
# gives on that row (the chains follow the same path, only longer; twice the
# mean of two chains is at least the moves of either).
# 15-4 kept 16 million moves with the seed 2026 (108; 109 with the above).
mayor() {
    case $1 in
        13-4) echo "122600000 1234" ;;
        14-4) echo "102400000 1234" ;;
        15-4) echo "16000000 2026" ;;
        16-4) echo "99000000 1234" ;;
        17-4) echo "85800000 1234" ;;
        18-4) echo "78600000 1234" ;;
        19-4) echo "66700000 1234" ;;
        20-4) echo "62900000 1234" ;;
        21-4) echo "56900000 1234" ;;
        22-4) echo "58800000 1234" ;;
        23-4) echo "55500000 1234" ;;
        24-4) echo "51000000 1234" ;;
        25-4) echo "47700000 1234" ;;
        26-4) echo "39700000 1234" ;;
        27-4) echo "33500000 1234" ;;
        28-4) echo "31300000 1234" ;;
        29-4) echo "29800000 1234" ;;
        30-4) echo "21800000 1234" ;;
        *) echo "$(presupuesto "${1%-*}" "${1#*-}") $semilla" ;;
    esac
}

hacer() {
    # shellcheck disable=SC2046 # "moves seed", two words
    "$programa" "biblioteca/$1.txt" "${1%-*}" "${1#*-}" $(mayor "$1") "$cadenas"
}

if [ $# -gt 0 ]; then
    for sistema in "$@"; do hacer "$sistema"; done
    exit 0
fi
for n in $(seq 8 30); do
    for g in 4 3 2; do hacer "$n-$g"; done
done
