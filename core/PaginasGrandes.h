// An allocator for the large arrays that hot loops read at scattered places:
// blocks of 2 MiB or more are aligned to 2 MiB and offered to the kernel as
// huge pages, so that such a block costs one address-translation entry
// instead of 512. Where that is not available it is a plain allocation.
#pragma once

#include <cstddef>
#include <vector>

namespace zorvandia {

inline constexpr std::size_t kPaginaGrande = std::size_t{1} << 21;

// Raw blocks: `bytes` of any size; throws std::bad_alloc when out of memory.
void* ReservarPaginasGrandes(std::size_t bytes);
void LiberarPaginasGrandes(void* p, std::size_t bytes) noexcept;

template <typename T>
struct AsignadorPaginasGrandes {
    using value_type = T;
    AsignadorPaginasGrandes() = default;
    template <typename U>
    explicit AsignadorPaginasGrandes(const AsignadorPaginasGrandes<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(ReservarPaginasGrandes(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { LiberarPaginasGrandes(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const AsignadorPaginasGrandes<U>&) const noexcept {
        return true;
    }
};

template <typename T>
using VectorGrande = std::vector<T, AsignadorPaginasGrandes<T>>;

}  // namespace zorvandia
