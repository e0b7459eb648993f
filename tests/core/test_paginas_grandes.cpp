// The huge-page allocator: large blocks aligned to 2 MiB, small ones plain,
// contents kept through growth, whatever the kernel does with the advice.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

#include "core/PaginasGrandes.h"

namespace zorvandia {
namespace {

TEST(PaginasGrandes, LosBloquesGrandesVanAlineadosYConservanLoEscrito) {
    struct Caso {
        size_t elementos;
        bool alineado;
    };
    for (const Caso caso : {Caso{10, false}, Caso{kPaginaGrande / 8 - 1, false},
                            Caso{kPaginaGrande / 8, true}, Caso{3 * kPaginaGrande / 8 + 5, true}}) {
        SCOPED_TRACE(caso.elementos);
        VectorGrande<uint64_t> v(caso.elementos);
        std::iota(v.begin(), v.end(), uint64_t{7});
        if (caso.alineado) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(v.data()) % kPaginaGrande, 0u);
        }
        // Growing past the block moves it: what was written comes along.
        v.resize(v.size() * 2 + 1, 0);
        EXPECT_EQ(v[0], 7u);
        EXPECT_EQ(v[caso.elementos - 1], 7u + caso.elementos - 1);
        EXPECT_EQ(v.back(), 0u);
    }
}

}  // namespace
}  // namespace zorvandia
