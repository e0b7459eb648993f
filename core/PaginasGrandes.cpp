/*
 * Small blocks come from the ordinary operator new and blocks of kPaginaGrande or more from
 * aligned_alloc, sized to whole huge pages; the release must get the same byte count so that it
 * takes the matching path.
 */
#include "core/PaginasGrandes.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zorvandia {

namespace {

bool Grande(std::size_t bytes) {
    return bytes >= kPaginaGrande;
}

std::size_t Redondeado(std::size_t bytes) {
    // aligned_alloc needs a size that is a multiple of the alignment, so 3 MiB becomes 4 MiB here.
    return (bytes + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
}

}  // namespace

void* ReservarPaginasGrandes(std::size_t bytes) {
    if (!Grande(bytes)) return ::operator new(bytes);
    void* p = std::aligned_alloc(kPaginaGrande, Redondeado(bytes));
    if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only advice: where huge pages are off the block stays as it is.
    madvise(p, Redondeado(bytes), MADV_HUGEPAGE);
#endif
    return p;
}

void LiberarPaginasGrandes(void* p, std::size_t bytes) noexcept {
    if (!Grande(bytes))
        ::operator delete(p);
    else
        std::free(p);
}

}  // namespace zorvandia
