// Designs the program builds itself: systems of blocks of five numbers that
// hold every t-subset of their v numbers exactly once (Steiner systems), so
// no covering of those t-subsets can be smaller. The grouped start of the
// optimizer uses them for groups of their size instead of an annealed
// covering. Each is checked by counting, for every t-subset, the blocks
// holding it when it is built.
#pragma once

#include <cstdint>
#include <vector>

namespace zorvandia {

// The t-subsets of 0..v-1 (by their combinatorial rank) and how many of the
// blocks (masks of numbers 0..v-1) hold each.
std::vector<int32_t> VecesCadaSubconjunto(const std::vector<uint64_t>& bloques, int v, int t);

// The blocks of the known design on v numbers for t-subsets, as masks over
// bits 0..v-1; empty when there is none (or when it failed its check).
// Known: S(3,5,17) (68 blocks, the inversive plane of order 4),
// S(2,5,21) (21 blocks, the projective plane of order 4) and
// S(2,5,25) (30 blocks, the affine plane of order 5).
const std::vector<uint64_t>& DisenoConocido(int v, int t);

// The numbers of known designs for t-subsets, ascending.
std::vector<int> TamanosDisenos(int t);

}  // namespace zorvandia
