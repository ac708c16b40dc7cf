// Counts the calls a program's main thread (the one whose thread id is the process id: the frame
// thread of the game) makes into the C library that touch the file system: a look at an entry
// (the stat family, access), an open (also of a folder), a folder read, a link, a new folder, a
// rename, a removal, a mode, a lock, a flush, a watch, and a read of a file's bytes at a place
// (pread: how the game reads a file it holds). Preloaded into a program (LD_PRELOAD);
// the calls of other threads pass uncounted. Each call goes on to the C library's own (or to the
// library preloaded after this one). A test asks the counts through the functions at the end,
// found with dlsym; bhm_dateizaehler_geladen tells it the counter is there.
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// What is counted, by the name of the call.
enum {
    Z_STAT,
    Z_OEFFNEN,
    Z_ORDNER_LESEN,
    Z_VERKNUEPFEN,
    Z_ANLEGEN,
    Z_UMBENENNEN,
    Z_ENTFERNEN,
    Z_MODUS,
    Z_SPERRE,
    Z_FLUSH,
    Z_WACHE,
    Z_VERWEIS_LESEN,
    Z_LESEN,
    Z_ARTEN
};
static const char* const Artname[Z_ARTEN] = {"stat",    "open",     "folder read", "link",  "mkdir",
                                             "rename",  "unlink",   "chmod",       "flock", "fsync",
                                             "inotify", "readlink", "pread"};

static long Zaehler[Z_ARTEN];
// The first paths looked at since the last reset, for a report.
#define PFADE_MAX 48
static char Pfade[PFADE_MAX][160];
static int Pfade_n;

static int hauptfaden(void) { return syscall(SYS_gettid) == getpid(); }

static void zaehlen(int art, const char* pfad) {
    if (!hauptfaden()) return;
    ++Zaehler[art];
    if (Pfade_n < PFADE_MAX)
        snprintf(Pfade[Pfade_n++], sizeof Pfade[0], "%s %s", Artname[art], pfad ? pfad : "(descriptor)");
}

// Counts the call `name` as `art` (`pfad` the path it names, NULL for a descriptor) and hands it on
// with the arguments that follow to the C library's own function of that name (looked up once).
#define WEITER(name, art, pfad, ...)                         \
    do {                                                     \
        static __typeof__(&name) echt;                       \
        zaehlen(art, pfad);                                  \
        if (!echt) *(void**)&echt = dlsym(RTLD_NEXT, #name); \
        return echt(__VA_ARGS__);                            \
    } while (0)

// The mode of a call that may create: it follows the flags only then.
static mode_t modus_von(int flags, va_list a) {
    return flags & (O_CREAT | O_TMPFILE) ? va_arg(a, mode_t) : 0;
}

// The body of an open of the path `p` with `flags` and a mode that follows them (`modus` among the
// arguments handed on).
#define OEFFNEN(name, ...)                        \
    do {                                          \
        va_list a;                                \
        va_start(a, flags);                       \
        const mode_t modus = modus_von(flags, a); \
        va_end(a);                                \
        WEITER(name, Z_OEFFNEN, p, __VA_ARGS__);  \
    } while (0)

int stat(const char* p, struct stat* s) { WEITER(stat, Z_STAT, p, p, s); }
int stat64(const char* p, struct stat64* s) { WEITER(stat64, Z_STAT, p, p, s); }
int lstat(const char* p, struct stat* s) { WEITER(lstat, Z_STAT, p, p, s); }
int lstat64(const char* p, struct stat64* s) { WEITER(lstat64, Z_STAT, p, p, s); }
int fstat(int fd, struct stat* s) { WEITER(fstat, Z_STAT, NULL, fd, s); }
int fstat64(int fd, struct stat64* s) { WEITER(fstat64, Z_STAT, NULL, fd, s); }
int fstatat(int d, const char* p, struct stat* s, int f) { WEITER(fstatat, Z_STAT, p, d, p, s, f); }
int fstatat64(int d, const char* p, struct stat64* s, int f) { WEITER(fstatat64, Z_STAT, p, d, p, s, f); }
int statx(int d, const char* p, int f, unsigned m, struct statx* s) {
    WEITER(statx, Z_STAT, p, d, p, f, m, s);
}
int access(const char* p, int m) { WEITER(access, Z_STAT, p, p, m); }
int faccessat(int d, const char* p, int m, int f) { WEITER(faccessat, Z_STAT, p, d, p, m, f); }
int open(const char* p, int flags, ...) { OEFFNEN(open, p, flags, modus); }
int open64(const char* p, int flags, ...) { OEFFNEN(open64, p, flags, modus); }
int openat(int d, const char* p, int flags, ...) { OEFFNEN(openat, d, p, flags, modus); }
int openat64(int d, const char* p, int flags, ...) { OEFFNEN(openat64, d, p, flags, modus); }
int creat(const char* p, mode_t m) { WEITER(creat, Z_OEFFNEN, p, p, m); }
int creat64(const char* p, mode_t m) { WEITER(creat64, Z_OEFFNEN, p, p, m); }
FILE* fopen(const char* p, const char* m) { WEITER(fopen, Z_OEFFNEN, p, p, m); }
FILE* fopen64(const char* p, const char* m) { WEITER(fopen64, Z_OEFFNEN, p, p, m); }
DIR* opendir(const char* p) { WEITER(opendir, Z_ORDNER_LESEN, p, p); }
DIR* fdopendir(int fd) { WEITER(fdopendir, Z_ORDNER_LESEN, NULL, fd); }
struct dirent* readdir(DIR* d) {
    WEITER(readdir, Z_ORDNER_LESEN, NULL, d);
}
struct dirent64* readdir64(DIR* d) {
    WEITER(readdir64, Z_ORDNER_LESEN, NULL, d);
}
ssize_t getdents64(int fd, void* b, size_t n) { WEITER(getdents64, Z_ORDNER_LESEN, NULL, fd, b, n); }
int link(const char* a, const char* n) { WEITER(link, Z_VERKNUEPFEN, a, a, n); }
int linkat(int ad, const char* a, int nd, const char* n, int f) {
    WEITER(linkat, Z_VERKNUEPFEN, a, ad, a, nd, n, f);
}
int symlink(const char* z, const char* n) { WEITER(symlink, Z_VERKNUEPFEN, n, z, n); }
int symlinkat(const char* z, int d, const char* n) { WEITER(symlinkat, Z_VERKNUEPFEN, n, z, d, n); }
int mkdir(const char* p, mode_t m) { WEITER(mkdir, Z_ANLEGEN, p, p, m); }
int mkdirat(int d, const char* p, mode_t m) { WEITER(mkdirat, Z_ANLEGEN, p, d, p, m); }
int mknodat(int d, const char* p, mode_t m, dev_t g) { WEITER(mknodat, Z_ANLEGEN, p, d, p, m, g); }
int rename(const char* a, const char* n) { WEITER(rename, Z_UMBENENNEN, a, a, n); }
int renameat(int ad, const char* a, int nd, const char* n) {
    WEITER(renameat, Z_UMBENENNEN, a, ad, a, nd, n);
}
int renameat2(int ad, const char* a, int nd, const char* n, unsigned f) {
    WEITER(renameat2, Z_UMBENENNEN, a, ad, a, nd, n, f);
}
int unlink(const char* p) { WEITER(unlink, Z_ENTFERNEN, p, p); }
int unlinkat(int d, const char* p, int f) { WEITER(unlinkat, Z_ENTFERNEN, p, d, p, f); }
int rmdir(const char* p) { WEITER(rmdir, Z_ENTFERNEN, p, p); }
int remove(const char* p) { WEITER(remove, Z_ENTFERNEN, p, p); }
int chmod(const char* p, mode_t m) { WEITER(chmod, Z_MODUS, p, p, m); }
int fchmod(int fd, mode_t m) { WEITER(fchmod, Z_MODUS, NULL, fd, m); }
int fchmodat(int d, const char* p, mode_t m, int f) { WEITER(fchmodat, Z_MODUS, p, d, p, m, f); }
int flock(int fd, int o) { WEITER(flock, Z_SPERRE, NULL, fd, o); }
int fsync(int fd) { WEITER(fsync, Z_FLUSH, NULL, fd); }
int fdatasync(int fd) { WEITER(fdatasync, Z_FLUSH, NULL, fd); }
ssize_t pread(int fd, void* b, size_t n, off_t o) { WEITER(pread, Z_LESEN, NULL, fd, b, n, o); }
ssize_t pread64(int fd, void* b, size_t n, off64_t o) { WEITER(pread64, Z_LESEN, NULL, fd, b, n, o); }
int inotify_init(void) { WEITER(inotify_init, Z_WACHE, NULL); }
int inotify_init1(int f) { WEITER(inotify_init1, Z_WACHE, NULL, f); }
int inotify_add_watch(int fd, const char* p, uint32_t m) { WEITER(inotify_add_watch, Z_WACHE, p, fd, p, m); }
ssize_t readlink(const char* p, char* b, size_t n) { WEITER(readlink, Z_VERWEIS_LESEN, p, p, b, n); }
ssize_t readlinkat(int d, const char* p, char* b, size_t n) {
    WEITER(readlinkat, Z_VERWEIS_LESEN, p, d, p, b, n);
}
char* realpath(const char* p, char* r) { WEITER(realpath, Z_VERWEIS_LESEN, p, p, r); }

// --- For the test ----------------------------------------------------------------------------------

int bhm_dateizaehler_geladen(void) { return 1; }

void bhm_dateizaehler_zuruecksetzen(void) {
    memset(Zaehler, 0, sizeof Zaehler);
    Pfade_n = 0;
}

// The calls counted since the last reset.
long bhm_dateizaehler_stand(void) {
    long n = 0;
    for (int i = 0; i < Z_ARTEN; ++i) n += Zaehler[i];
    return n;
}

// The folder reads (opendir, fdopendir, readdir, getdents64) counted since the last reset.
long bhm_dateizaehler_ordner_gelesen(void) { return Zaehler[Z_ORDNER_LESEN]; }

// The counts by kind and the first paths, as text for a report (valid until the next call).
const char* bhm_dateizaehler_bericht(void) {
    static char text[PFADE_MAX * 170 + 512];
    size_t n = 0;
    text[0] = '\0';
    for (int i = 0; i < Z_ARTEN && n < sizeof text; ++i)
        if (Zaehler[i]) n += (size_t)snprintf(text + n, sizeof text - n, "%s %ld, ", Artname[i], Zaehler[i]);
    for (int i = 0; i < Pfade_n && n < sizeof text; ++i)
        n += (size_t)snprintf(text + n, sizeof text - n, "\n  %s", Pfade[i]);
    return text;
}
