#include "counting_alloc.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void *__libc_memalign(std::size_t, std::size_t);
void __libc_free(void *);
}

namespace {

std::atomic<bool> g_counting{false};
std::atomic<std::size_t> g_count{0};

inline void seen() {
  if (g_counting.load(std::memory_order_relaxed)) g_count.fetch_add(1, std::memory_order_relaxed);
}

void *aligned(std::size_t align, std::size_t n) {
  seen();
  return __libc_memalign(align, n);
}

void *new_or_throw(std::size_t n) {
  seen();
  void *p = __libc_malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}

void *new_aligned_or_throw(std::size_t n, std::align_val_t al) {
  seen();
  void *p = __libc_memalign(static_cast<std::size_t>(al), n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

namespace tqtest::alloc {

void start() {
  g_count.store(0);
  g_counting.store(true);
}

std::size_t stop() {
  g_counting.store(false);
  return g_count.load();
}

}  // namespace tqtest::alloc

extern "C" {

void *malloc(std::size_t n) {
  seen();
  return __libc_malloc(n);
}
void *calloc(std::size_t k, std::size_t n) {
  seen();
  return __libc_calloc(k, n);
}
void *realloc(void *p, std::size_t n) {
  seen();
  return __libc_realloc(p, n);
}
void free(void *p) { __libc_free(p); }
void *memalign(std::size_t align, std::size_t n) { return aligned(align, n); }
void *aligned_alloc(std::size_t align, std::size_t n) { return aligned(align, n); }
void *valloc(std::size_t n) { return aligned(4096, n); }
int posix_memalign(void **out, std::size_t align, std::size_t n) {
  void *p = aligned(align, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}

}  // extern "C"

void *operator new(std::size_t n) { return new_or_throw(n); }
void *operator new[](std::size_t n) { return new_or_throw(n); }
void *operator new(std::size_t n, const std::nothrow_t &) noexcept {
  seen();
  return __libc_malloc(n ? n : 1);
}
void *operator new[](std::size_t n, const std::nothrow_t &) noexcept {
  seen();
  return __libc_malloc(n ? n : 1);
}
void *operator new(std::size_t n, std::align_val_t al) { return new_aligned_or_throw(n, al); }
void *operator new[](std::size_t n, std::align_val_t al) { return new_aligned_or_throw(n, al); }
void operator delete(void *p) noexcept { __libc_free(p); }
void operator delete[](void *p) noexcept { __libc_free(p); }
void operator delete(void *p, std::size_t) noexcept { __libc_free(p); }
void operator delete[](void *p, std::size_t) noexcept { __libc_free(p); }
void operator delete(void *p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void *p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void *p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }
