#pragma once
// File systems of players' disks mounted for a test. An exFAT file system, the one of most USB
// sticks and SD cards, mounted for a test: an image in a
// temporary folder, on a loop device, through FUSE. Such a file system gives no file a second name,
// holds no modes, takes names without regard to case and keeps coarse times. Mounting needs root,
// FUSE, a free loop device and the tools (mkfs.exfat, mount.exfat-fuse, losetup); where something
// is missing, `warum_nicht` says what, for the test to fail naming it. Everyone may work in it, an
// ordinary user too. `optionen` are those of the mount ("uid=...,umask=...", as a player's own
// mount gives every entry to the player), none by default.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TempDir.h"

namespace bhmtest {

// A file system of a player's disk mounted for a test through FUSE from an image on a loop device:
// `werkzeuge` the tools it needs (with the packages that bring them, for the reason), `anlegen` the
// command that makes the file system in the image (given its path) and `einhaengen` the one that
// mounts the loop device (given the options, the device and the mount point).
class Fusestick {
public:
    struct Art {
        std::vector<std::string> werkzeuge;
        std::string pakete;
        std::string anlegen;
        std::string einhaengen;
    };
    Fusestick(const Art& art, int megabytes, const std::string& optionen) {
        namespace fs = std::filesystem;
        if (::geteuid() != 0) {
            warum_ = "mounting a file system needs root";
            return;
        }
        if (!fs::exists("/dev/fuse")) {
            warum_ = "no /dev/fuse";
            return;
        }
        for (const std::string& werkzeug : art.werkzeuge)
            if (std::system(("command -v " + werkzeug + " >/dev/null 2>&1").c_str()) != 0) {
                warum_ = "no " + werkzeug + " (packages " + art.pakete + ")";
                return;
            }
        // The ordinary user a test drops to reaches the mount point.
        ::chmod(dir_.path().c_str(), 0755);
        const fs::path bild = dir_.path() / "stick.img";
        punkt_ = dir_.path() / "stick";
        fs::create_directories(punkt_);
        if (std::system(("truncate -s " + std::to_string(megabytes) + "M '" + bild.string() + "' && " +
                         art.anlegen + " '" + bild.string() + "' >/dev/null 2>&1")
                            .c_str()) != 0) {
            warum_ = art.anlegen + " failed";
            return;
        }
        if (FILE* p = ::popen(("losetup -f --show '" + bild.string() + "' 2>/dev/null").c_str(), "r")) {
            char zeile[256] = {};
            if (std::fgets(zeile, sizeof zeile, p)) geraet_ = zeile;
            ::pclose(p);
        }
        while (!geraet_.empty() && (geraet_.back() == '\n' || geraet_.back() == ' ')) geraet_.pop_back();
        if (geraet_.empty()) {
            warum_ = "no free loop device";
            return;
        }
        if (std::system((art.einhaengen + " " +
                         (optionen.empty() ? std::string() : "-o '" + optionen + "' ") + "'" + geraet_ +
                         "' '" + punkt_.string() + "' >/dev/null 2>&1")
                            .c_str()) != 0) {
            warum_ = art.einhaengen + " failed (FUSE refused?)";
            return;
        }
        eingehaengt_ = true;
    }
    ~Fusestick() {
        if (eingehaengt_ && std::system(("umount '" + punkt_.string() + "' 2>/dev/null").c_str()) != 0)
            std::system(("umount -l '" + punkt_.string() + "' 2>/dev/null").c_str());
        if (!geraet_.empty()) std::system(("losetup -d '" + geraet_ + "' 2>/dev/null").c_str());
    }
    Fusestick(const Fusestick&) = delete;
    Fusestick& operator=(const Fusestick&) = delete;

    bool bereit() const { return eingehaengt_; }
    const std::string& warum_nicht() const { return warum_; }
    // The root of the mounted file system.
    const std::filesystem::path& pfad() const { return punkt_; }

private:
    TempDir dir_;
    std::filesystem::path punkt_;
    std::string geraet_, warum_;
    bool eingehaengt_ = false;
};

class Exfatstick : public Fusestick {
public:
    explicit Exfatstick(int megabytes = 320, const std::string& optionen = {})
        : Fusestick({{"mkfs.exfat", "mount.exfat-fuse", "losetup"},
                     "exfatprogs, exfat-fuse, mount",
                     "mkfs.exfat",
                     "mount.exfat-fuse"},
                    megabytes, optionen) {}
};

// An NTFS file system, the one of many external disks, mounted through ntfs-3g (FUSE): files may
// have second names, no modes are held (every entry is everyone's unless the mount says otherwise).
class Ntfsstick : public Fusestick {
public:
    explicit Ntfsstick(int megabytes = 320, const std::string& optionen = {})
        : Fusestick({{"mkntfs", "ntfs-3g", "losetup"}, "ntfs-3g, mount", "mkntfs -F -Q", "ntfs-3g"},
                    megabytes, optionen) {}
};

}  // namespace bhmtest
