#pragma once
// Runs part of a test as the ordinary user the game runs as, also where the tests run as root:
// in a child process that gives up root before it starts. Root may write into any folder and
// delete whatever it likes; an ordinary user may not, and that is what a player meets.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bhmtest {

// Why a case that needs root fails elsewhere: it gives an entry to another user, or shows what
// root is refused. The build machine runs the tests as root.
inline constexpr const char* Root_noetig =
    "this case runs as root (it gives an entry to another user, or shows that root is refused "
    "nothing): run the tests as root, as the build machine does";

// The user and group ids the child takes where the tests run as root (nobody's on most systems).
inline constexpr uid_t Gewoehnlicher_Nutzer = 65534;
inline constexpr gid_t Gewoehnliche_Gruppe = 65534;

// Gives the folder `ordner` and everything in it, never following a link, to the ordinary user
// the child runs as (nothing is done where the tests run as an ordinary user).
inline void dem_Nutzer_geben(const std::filesystem::path& ordner) {
    if (::geteuid() != 0) return;
    namespace fs = std::filesystem;
    auto geben = [](const fs::path& p) {
        EXPECT_EQ(::lchown(p.c_str(), Gewoehnlicher_Nutzer, Gewoehnliche_Gruppe), 0) << p;
    };
    geben(ordner);
    for (const auto& e : fs::recursive_directory_iterator(ordner)) geben(e.path());
}

// Gives the user every right on its own folders under `p` again (never following a link), so that
// a test's folder can go also where the tests do not run as root.
inline void freigeben(const std::filesystem::path& p) {
    namespace fs = std::filesystem;
    ::chmod(p.c_str(), 0700);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(p, ec))
        if (fs::symlink_status(e.path(), ec).type() == fs::file_type::directory) freigeben(e.path());
}

// The records of rights the game lent (see Leihgaben_Ordner_setzen) that stand in the folder `p`.
inline std::vector<std::string> leihbuecher(const std::filesystem::path& p) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(p))
        if (e.path().filename().string().starts_with("~Leihgaben.")) namen.push_back(e.path().filename());
    return namen;
}

// Makes this process the ordinary user for good, where it runs as root; false when it could not
// give up root. Only for a child process: nothing gives root back.
inline bool Nutzer_werden() {
    return ::geteuid() != 0 ||
           (::setgroups(0, nullptr) == 0 &&
            ::setresgid(Gewoehnliche_Gruppe, Gewoehnliche_Gruppe, Gewoehnliche_Gruppe) == 0 &&
            ::setresuid(Gewoehnlicher_Nutzer, Gewoehnlicher_Nutzer, Gewoehnlicher_Nutzer) == 0);
}

// Runs `was` in a child process as an ordinary user (the one dem_Nutzer_geben gives folders to),
// or where `nutzer` is false as the user the tests run as; the child's failed expectations are
// printed as the child meets them and make this one fail. Nothing the child changes in memory
// comes back: what it leaves on the disk is what the test looks at. No thread may run beside the
// test while it forks.
inline void im_Kind(bool nutzer, const std::function<void()>& was) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0) << "no child process";
    if (kind == 0) {
        int ausgang = 0;
        if (nutzer && !Nutzer_werden()) {
            std::fprintf(stderr, "the child could not give up root\n");
            ausgang = 2;
        } else {
            // A process that gave up root may not read its own /proc files (what it read, say);
            // one the user started may.
            ::prctl(PR_SET_DUMPABLE, 1);
            const bool schon = ::testing::Test::HasFailure();
            // What `was` throws ends the child here, never the test that forked it.
            try {
                was();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the child ended by an exception: " << e.what();
            } catch (...) {
                ADD_FAILURE() << "the child ended by an exception";
            }
            ausgang = !schon && ::testing::Test::HasFailure() ? 1 : 0;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(ausgang);
    }
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_TRUE(WIFEXITED(status)) << "the child ended by signal "
                                   << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0)
        << (nutzer ? "as an ordinary user" : "in a child");
}

inline void als_Nutzer(const std::function<void()>& was) { im_Kind(true, was); }

// Starts the program `argumente[0]` as the ordinary user (or where `nutzer` is false, as the user
// the tests run as), in the folder `ordner`, its output and errors going into the file `ausgabe`,
// and waits for its end: its exit code, -1 where it did not end by itself or could not be started.
// No shell stands between: every argument reaches the program as it is, whatever its letters. No
// thread may run beside the test while it forks.
inline int starten(std::vector<std::string> argumente, const std::filesystem::path& ordner,
                   const std::filesystem::path& ausgabe, bool nutzer) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t kind = ::fork();
    if (kind < 0) return -1;
    if (kind == 0) {
        const int fd = ::open(ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0 || ::chdir(ordner.c_str()) != 0 ||
            (nutzer && !Nutzer_werden()))
            ::_exit(126);
        if (fd > 2) ::close(fd);
        std::vector<char*> argv;
        for (std::string& a : argumente) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) < 126 ? WEXITSTATUS(status) : -1;
}

inline int als_Nutzer_starten(std::vector<std::string> argumente, const std::filesystem::path& ordner,
                              const std::filesystem::path& ausgabe) {
    return starten(std::move(argumente), ordner, ausgabe, true);
}

}  // namespace bhmtest
