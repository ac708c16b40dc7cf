// A stand-in for the file systems that do not let a folder be flushed (shared folders of
// virtual machines, the Windows drives of a Linux subsystem): preloaded into a program
// (LD_PRELOAD), fsync and fdatasync of a folder answer -1 with errno EINVAL, as those do.
//
// BHM_ORDNERSYNC names another answer for a folder (EBADF, ENOTSUP, EOPNOTSUPP, or EIO for a
// folder that could be flushed but failed; "0" lets the flush through), BHM_DATEISYNC one for
// any other file (by default its flush goes through). BHM_SPERRE names the answer of every
// flock (ENOLCK, EOPNOTSUPP, EINVAL: a file system that keeps no locks, as some shared folders
// do; by default locks go through). BHM_ZWEITNAME names the answer of every call that gives a
// file a second name, link and linkat (EPERM, as exFAT and FAT32 on USB sticks and SD cards and
// many shared folders answer; EXDEV; by default they go through); KOPIE makes them answer as if they
// had given the name while the new name is a copy of its own: a write through one name is not seen
// through the other, as where a file system keeps what it read of each name apart. BHM_MODUS names the answer
// of every call that sets a mode, chmod, fchmod, fchmodat (EPERM, as file systems that hold no modes answer;
// by default they go through). BHM_PROGRAMMORDNER names the answer of readlink of /proc/self/exe, by which a
// program learns its own folder (ENOENT, as where no /proc is mounted: in a container or a chroot; by default
// it goes through). BHM_UMBENENNEN2 names the answer of renameat2 with a flag, RENAME_NOREPLACE say (EINVAL,
// as exFAT through FUSE and other file systems that do not rename so answer; by default it goes through). All
// are read at every call, so a program may change them while it runs.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// The errno a setting names (or gives as a number); `vorgabe` when it is not set.
static int fehlernummer(const char* name, int vorgabe) {
    if (!name || !*name) return vorgabe;
    static const struct {
        const char* name;
        int nummer;
    } bekannte[] = {{"0", 0},
                    {"EINVAL", EINVAL},
                    {"EBADF", EBADF},
                    {"ENOTSUP", ENOTSUP},
                    {"EOPNOTSUPP", EOPNOTSUPP},
                    {"EIO", EIO},
                    {"ENOSPC", ENOSPC},
                    {"ENOLCK", ENOLCK},
                    {"EPERM", EPERM},
                    {"EXDEV", EXDEV},
                    {"ENOENT", ENOENT},
                    {"EACCES", EACCES}};
    for (size_t i = 0; i < sizeof bekannte / sizeof bekannte[0]; ++i)
        if (strcmp(name, bekannte[i].name) == 0) return bekannte[i].nummer;
    return atoi(name);
}

// The errno the flush of descriptor fd answers with; 0 lets it through.
static int antwort(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return 0;
    if (S_ISDIR(st.st_mode)) return fehlernummer(getenv("BHM_ORDNERSYNC"), EINVAL);
    return fehlernummer(getenv("BHM_DATEISYNC"), 0);
}

// The flush: answered here, or passed on to the C library's own (looked up once into *echt).
static int flush(int fd, int (**echt)(int), const char* name) {
    const int fehler = antwort(fd);
    if (fehler != 0) {
        errno = fehler;
        return -1;
    }
    if (!*echt) *(void**)echt = dlsym(RTLD_NEXT, name);
    return (*echt)(fd);
}

int fsync(int fd) {
    static int (*echt)(int);
    return flush(fd, &echt, "fsync");
}

int fdatasync(int fd) {
    static int (*echt)(int);
    return flush(fd, &echt, "fdatasync");
}

int flock(int fd, int operation) {
    static int (*echt)(int, int);
    const int fehler = fehlernummer(getenv("BHM_SPERRE"), 0);
    if (fehler != 0) {
        errno = fehler;
        return -1;
    }
    if (!echt) *(void**)&echt = dlsym(RTLD_NEXT, "flock");
    return echt(fd, operation);
}

// The errno the setting `name` has the calls it covers answer with; 0 lets them through.
static int verweigert(const char* name) {
    const int fehler = fehlernummer(getenv(name), 0);
    errno = fehler;
    return fehler;
}

// The C library's own function of that name, looked up once into *echt.
#define ECHT(echt, name) (*echt ? *echt : (*(void**)echt = dlsym(RTLD_NEXT, name), *echt))

// True where BHM_ZWEITNAME asks for copies in place of second names.
static int als_kopie(void) {
    const char* wert = getenv("BHM_ZWEITNAME");
    return wert && strcmp(wert, "KOPIE") == 0;
}

// The second name `neu` of the file `alt` as a copy of its own (bytes and mode); 0 or -1 with errno.
static int kopieren(int altordner, const char* alt, int neuordner, const char* neu, int folgen) {
    const int von = openat(altordner, alt, O_RDONLY | O_CLOEXEC | (folgen ? 0 : O_NOFOLLOW));
    if (von < 0) return -1;
    struct stat st;
    if (fstat(von, &st) != 0) {
        close(von);
        return -1;
    }
    const int nach = openat(neuordner, neu, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    if (nach < 0) {
        const int fehler = errno;
        close(von);
        errno = fehler;
        return -1;
    }
    char puffer[65536];
    ssize_t n;
    int gut = 1;
    while (gut && (n = read(von, puffer, sizeof puffer)) > 0)
        for (ssize_t geschrieben = 0; gut && geschrieben < n;) {
            const ssize_t w = write(nach, puffer + geschrieben, (size_t)(n - geschrieben));
            if (w <= 0)
                gut = 0;
            else
                geschrieben += w;
        }
    close(von);
    close(nach);
    if (!gut) errno = EIO;
    return gut ? 0 : -1;
}

int link(const char* alt, const char* neu) {
    static int (*echt)(const char*, const char*);
    if (als_kopie()) return kopieren(AT_FDCWD, alt, AT_FDCWD, neu, 0);
    if (verweigert("BHM_ZWEITNAME")) return -1;
    return ECHT(&echt, "link")(alt, neu);
}

int linkat(int altordner, const char* alt, int neuordner, const char* neu, int flags) {
    static int (*echt)(int, const char*, int, const char*, int);
    if (als_kopie()) return kopieren(altordner, alt, neuordner, neu, flags & AT_SYMLINK_FOLLOW);
    if (verweigert("BHM_ZWEITNAME")) return -1;
    return ECHT(&echt, "linkat")(altordner, alt, neuordner, neu, flags);
}

int chmod(const char* pfad, mode_t modus) {
    static int (*echt)(const char*, mode_t);
    if (verweigert("BHM_MODUS")) return -1;
    return ECHT(&echt, "chmod")(pfad, modus);
}

int fchmod(int fd, mode_t modus) {
    static int (*echt)(int, mode_t);
    if (verweigert("BHM_MODUS")) return -1;
    return ECHT(&echt, "fchmod")(fd, modus);
}

int fchmodat(int ordner, const char* pfad, mode_t modus, int flags) {
    static int (*echt)(int, const char*, mode_t, int);
    if (verweigert("BHM_MODUS")) return -1;
    return ECHT(&echt, "fchmodat")(ordner, pfad, modus, flags);
}

int renameat2(int altordner, const char* alt, int neuordner, const char* neu, unsigned flags) {
    static int (*echt)(int, const char*, int, const char*, unsigned);
    if (flags != 0 && verweigert("BHM_UMBENENNEN2")) return -1;
    return ECHT(&echt, "renameat2")(altordner, alt, neuordner, neu, flags);
}

ssize_t readlink(const char* pfad, char* puffer, size_t groesse) {
    static ssize_t (*echt)(const char*, char*, size_t);
    if (strcmp(pfad, "/proc/self/exe") == 0 && verweigert("BHM_PROGRAMMORDNER")) return -1;
    return ECHT(&echt, "readlink")(pfad, puffer, groesse);
}

// A program can ask for this to learn that it runs with the stand-in.
int bhm_syncattrappe_geladen(void) { return 1; }
