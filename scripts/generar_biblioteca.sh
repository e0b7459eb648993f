#!/bin/sh
# Makes the library of systems (biblioteca/N-G.txt) with our optimizer: for
# N = 8..30 numbers and the guarantees G = 4, 3, 2 numbers in common, the
# full system of the numbers 1..N reduced by the one-pass reduction and then
# optimized with a fixed seed, a fixed number of chains and a MOVE BUDGET per
# chain (never a time limit), so running it again gives the same files on any
# machine. Usage: scripts/generar_biblioteca.sh [BUILD_DIR]  (default build).
# See docs/library.md.
set -eu
cd "$(dirname "$0")/.."
programa="${1:-build}/scripts/zorvandia-biblioteca"
semilla=2026
cadenas=2

# Moves per chain: a move costs more the more numbers a bet must share with a
# candidate less (more candidates on a move's border) and the more bets the
# system has (the closest bet is searched among all), so the budget shrinks
# with both to keep the whole library near 20 minutes of CPU.
presupuesto() {
    n=$1
    g=$2
    case $g in
        4) echo $((4000000 / (n - 4))) ;;
        3) echo $((6000000 / (n - 4))) ;;
        2) echo $((2400000 / (n - 4))) ;;
    esac
}

for n in $(seq 8 30); do
    for g in 4 3 2; do
        "$programa" "biblioteca/$n-$g.txt" "$n" "$g" "$(presupuesto "$n" "$g")" "$semilla" "$cadenas"
    done
done
