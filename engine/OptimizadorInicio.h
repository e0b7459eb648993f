// Structured starting systems for the optimizer on the full set of marked
// numbers. The numbers are split into g >= 2 groups of nearly equal size (or
// the first a little larger than the last) with g (t - 1) < 5, so any five numbers hold at least t
// of one group (t the numbers a bet must share with a candidate). Covering every t-subset of each
// group by bets of five numbers of that group then covers every candidate: the t numbers of the
// candidate in its fullest group lie in one such bet. The coverings of the groups are found by a
// small annealing of their own on t-subsets, which is fast next to the search on candidates, or
// are a known design (engine/DisenosConocidos) for groups of its size.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zorvandia {

// Bets of five of the v numbers 0..v-1 (as masks) covering every t-subset
// of them, t 2 or 3; the smallest the annealing found within `movimientos`
// moves. A single bet holding all of them (and the lowest bits above v up to
// five) when v <= 5. `parar` is asked now and then; true ends the search
// with the smallest covering found so far.
std::vector<uint64_t> CubrirSubconjuntos(int v, int t, uint32_t semilla, int64_t movimientos,
                                         const std::function<bool()>& parar = {});

// The smallest system of bets (masks over bits 0..n-1) built from coverings
// of the groups, over every group count g >= 2 with g (t - 1) < 5, and the
// group sizes it was built from (numbers 0.. in the first group, and so on);
// empty when n < 5 or t is not 2 or 3 (with four numbers in common a single
// group is all there is, and its covering is larger than what the reduction
// gives). The covering of each group size is its known design or the smallest
// of several annealings with their own seeds, shared out among `hilos`
// threads; the result does not depend on `hilos`.
struct InicioAgrupado {
    std::vector<uint64_t> apuestas;
    std::vector<int> grupos;
};
InicioAgrupado InicioAgrupadoPorGrupos(int n, int t, uint32_t semilla,
                                       const std::function<bool()>& parar = {}, int32_t hilos = 1);
// The bets of InicioAgrupadoPorGrupos alone.
std::vector<uint64_t> InicioPorGrupos(int n, int t, uint32_t semilla,
                                      const std::function<bool()>& parar = {}, int32_t hilos = 1);

}  // namespace zorvandia
