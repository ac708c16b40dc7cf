// The global operators new and delete of the test binary: each counts the block and hands the
// request on to the operator of the same form that it replaces (found after this binary in the
// order the dynamic linker looks symbols up: the standard library's, or the sanitizer's).
#include "app/Neuspeicher.h"

#include <dlfcn.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> Belegt{0};

// The replaced operator of that (mangled) name.
template <typename F>
F ersetzter(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        std::fprintf(stderr, "Neuspeicher: %s nicht gefunden\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(f);
}

// The replaced operators of the standard library hand some forms on to others (new[] to new,
// a sized delete to the plain one), which are these again: a block is counted by the
// outermost call only.
thread_local int Tiefe = 0;

struct Aufruf {
    const bool aussen = Tiefe++ == 0;
    ~Aufruf() { --Tiefe; }
};

void* gezaehlt(const Aufruf& a, void* p) {
    if (p && a.aussen)
        Belegt.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void freigeben(const Aufruf& a, void* p) {
    if (p && a.aussen)
        Belegt.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
}

}  // namespace

std::int64_t bhmtest::Neuspeicher_belegt() { return Belegt.load(std::memory_order_relaxed); }

// One replacement for each form: `NEU(name, parameters, arguments)`, `WEG(...)`.
#define NEU(name, parameter, argumente)                              \
    void* operator new parameter {                                   \
        static const auto echt = ersetzter<void*(*)parameter>(name); \
        const Aufruf aufruf;                                         \
        return gezaehlt(aufruf, echt argumente);                     \
    }
#define NEU_FELD(name, parameter, argumente)                         \
    void* operator new[] parameter {                                 \
        static const auto echt = ersetzter<void*(*)parameter>(name); \
        const Aufruf aufruf;                                         \
        return gezaehlt(aufruf, echt argumente);                     \
    }
#define WEG(name, parameter, argumente)                              \
    void operator delete parameter noexcept {                        \
        static const auto echt = ersetzter<void(*) parameter>(name); \
        const Aufruf aufruf;                                         \
        freigeben(aufruf, p);                                        \
        echt argumente;                                              \
    }
#define WEG_FELD(name, parameter, argumente)                         \
    void operator delete[] parameter noexcept {                      \
        static const auto echt = ersetzter<void(*) parameter>(name); \
        const Aufruf aufruf;                                         \
        freigeben(aufruf, p);                                        \
        echt argumente;                                              \
    }

using std::align_val_t;
using std::nothrow_t;
using std::size_t;

NEU("_Znwm", (size_t n), (n))
NEU_FELD("_Znam", (size_t n), (n))
NEU("_ZnwmRKSt9nothrow_t", (size_t n, const nothrow_t& t) noexcept, (n, t))
NEU_FELD("_ZnamRKSt9nothrow_t", (size_t n, const nothrow_t& t) noexcept, (n, t))
NEU("_ZnwmSt11align_val_t", (size_t n, align_val_t a), (n, a))
NEU_FELD("_ZnamSt11align_val_t", (size_t n, align_val_t a), (n, a))
NEU("_ZnwmSt11align_val_tRKSt9nothrow_t", (size_t n, align_val_t a, const nothrow_t& t) noexcept, (n, a, t))
NEU_FELD("_ZnamSt11align_val_tRKSt9nothrow_t", (size_t n, align_val_t a, const nothrow_t& t) noexcept,
         (n, a, t))

WEG("_ZdlPv", (void* p), (p))
WEG_FELD("_ZdaPv", (void* p), (p))
WEG("_ZdlPvm", (void* p, size_t n), (p, n))
WEG_FELD("_ZdaPvm", (void* p, size_t n), (p, n))
WEG("_ZdlPvRKSt9nothrow_t", (void* p, const nothrow_t& t), (p, t))
WEG_FELD("_ZdaPvRKSt9nothrow_t", (void* p, const nothrow_t& t), (p, t))
WEG("_ZdlPvSt11align_val_t", (void* p, align_val_t a), (p, a))
WEG_FELD("_ZdaPvSt11align_val_t", (void* p, align_val_t a), (p, a))
WEG("_ZdlPvmSt11align_val_t", (void* p, size_t n, align_val_t a), (p, n, a))
WEG_FELD("_ZdaPvmSt11align_val_t", (void* p, size_t n, align_val_t a), (p, n, a))
WEG("_ZdlPvSt11align_val_tRKSt9nothrow_t", (void* p, align_val_t a, const nothrow_t& t), (p, a, t))
WEG_FELD("_ZdaPvSt11align_val_tRKSt9nothrow_t", (void* p, align_val_t a, const nothrow_t& t), (p, a, t))
