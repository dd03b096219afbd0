// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// The bytes the program holds on the heap right now, for the memory probe. Preloaded with
// it, these stand in for malloc and its kin: each forwards to the C library and keeps the
// tally, so the figure is exact where resident memory moves by whole pages.
#include "bench/heap_vivo.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <malloc.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

std::atomic<long long> vivi{0};

void* conta(void* p) {
    if (p != nullptr) {
        vivi.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    }
    return p;
}

void scala(void* p) {
    if (p != nullptr) {
        vivi.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    }
}

std::size_t pagina() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

long long heapVivo() {
    return vivi.load(std::memory_order_relaxed);
}

extern "C" {

void* malloc(std::size_t n) {
    return conta(__libc_malloc(n));
}

void* calloc(std::size_t n, std::size_t m) {
    return conta(__libc_calloc(n, m));
}

void free(void* p) {
    scala(p);
    __libc_free(p);
}

void* realloc(void* p, std::size_t n) {
    const long long prima = p != nullptr ? static_cast<long long>(malloc_usable_size(p)) : 0;
    void* nuovo = __libc_realloc(p, n);
    if (nuovo != nullptr || n == 0) { // otherwise the old block stays as it was
        vivi.fetch_sub(prima, std::memory_order_relaxed);
    }
    return conta(nuovo);
}

void* reallocarray(void* p, std::size_t n, std::size_t m) {
    if (m != 0 && n > static_cast<std::size_t>(-1) / m) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(p, n * m);
}

void* memalign(std::size_t allineamento, std::size_t n) {
    return conta(__libc_memalign(allineamento, n));
}

void* aligned_alloc(std::size_t allineamento, std::size_t n) {
    return memalign(allineamento, n);
}

int posix_memalign(void** risultato, std::size_t allineamento, std::size_t n) {
    if (allineamento % sizeof(void*) != 0 || (allineamento & (allineamento - 1)) != 0) {
        return EINVAL;
    }
    void* p = memalign(allineamento, n);
    if (p == nullptr) {
        return ENOMEM;
    }
    *risultato = p;
    return 0;
}

void* valloc(std::size_t n) {
    return memalign(pagina(), n);
}

void* pvalloc(std::size_t n) {
    return memalign(pagina(), (n + pagina() - 1) / pagina() * pagina());
}

} // extern "C"
