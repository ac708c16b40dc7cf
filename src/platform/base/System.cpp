/*
 * Answers questions about the Linux machine: the user name from the password database or the
 * environment, a tick count in milliseconds from the monotonic clock, the folder of the executable
 * read through /proc/self/exe, and whether any interface other than loopback is up with an
 * address.
 */
#include "platform/base/System.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/base/Text1252.h"

std::string Windows_Benutzername() {
    // The password entry comes first, then USER, then LOGNAME; the first name that is not empty is
    // converted from UTF-8.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name)
        return utf8_zu_1252(pw->pw_name);
    for (const char* var : {"USER", "LOGNAME"})
        if (const char* v = std::getenv(var); v && *v) return utf8_zu_1252(v);
    return {};
}

std::uint32_t Tickzaehler() {
    auto t = std::chrono::steady_clock::now().time_since_epoch();
    // The cast to 32 bits wraps every 2^32 ms, which is about 49.7 days.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
}

std::string Programmordner(std::string& grund) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.is_absolute()) {
        grund = "/proc/self/exe: " + (ec ? ec.message() : "kein absoluter Pfad: " + exe.native());
        return {};
    }
    std::string ordner = exe.parent_path().native();
    if (ordner.empty() || ordner.back() != '/') ordner += '/';
    return ordner;
}

bool InternetGetConnectedState() {
    ifaddrs* liste = nullptr;
    if (getifaddrs(&liste) != 0) return false;
    bool verbunden = false;
    for (const ifaddrs* a = liste; a && !verbunden; a = a->ifa_next)
        verbunden = a->ifa_addr && (a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(liste);
    return verbunden;
}
