#pragma once
// An exFAT file system, the one of most USB sticks and SD cards, mounted for a test: an image in a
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

#include "common/TempDir.h"

namespace bhmtest {

class Exfatstick {
public:
    explicit Exfatstick(int megabytes = 320, const std::string& optionen = {}) {
        namespace fs = std::filesystem;
        if (::geteuid() != 0) {
            warum_ = "mounting a file system needs root";
            return;
        }
        if (!fs::exists("/dev/fuse")) {
            warum_ = "no /dev/fuse";
            return;
        }
        for (const char* werkzeug : {"mkfs.exfat", "mount.exfat-fuse", "losetup"})
            if (std::system((std::string("command -v ") + werkzeug + " >/dev/null 2>&1").c_str()) != 0) {
                warum_ = std::string("no ") + werkzeug + " (packages exfatprogs, exfat-fuse, mount)";
                return;
            }
        // The ordinary user a test drops to reaches the mount point.
        ::chmod(dir_.path().c_str(), 0755);
        const fs::path bild = dir_.path() / "stick.img";
        punkt_ = dir_.path() / "stick";
        fs::create_directories(punkt_);
        if (std::system(("truncate -s " + std::to_string(megabytes) + "M '" + bild.string() +
                         "' && mkfs.exfat '" + bild.string() + "' >/dev/null 2>&1")
                            .c_str()) != 0) {
            warum_ = "mkfs.exfat failed";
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
        if (std::system(("mount.exfat-fuse " + (optionen.empty() ? std::string() : "-o '" + optionen + "' ") +
                         "'" + geraet_ + "' '" + punkt_.string() + "' >/dev/null 2>&1")
                            .c_str()) != 0) {
            warum_ = "mount.exfat-fuse failed (FUSE refused?)";
            return;
        }
        eingehaengt_ = true;
    }
    ~Exfatstick() {
        if (eingehaengt_ && std::system(("umount '" + punkt_.string() + "' 2>/dev/null").c_str()) != 0)
            std::system(("umount -l '" + punkt_.string() + "' 2>/dev/null").c_str());
        if (!geraet_.empty()) std::system(("losetup -d '" + geraet_ + "' 2>/dev/null").c_str());
    }
    Exfatstick(const Exfatstick&) = delete;
    Exfatstick& operator=(const Exfatstick&) = delete;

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

}  // namespace bhmtest
