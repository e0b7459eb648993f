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

for n in $(seq 8 30); do
    for g in 4 3 2; do
        "$programa" "biblioteca/$n-$g.txt" "$n" "$g" "$(presupuesto "$n" "$g")" "$semilla" "$cadenas"
    done
done
