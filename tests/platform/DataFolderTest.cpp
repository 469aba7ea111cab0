/*
 * Checks where userDataFolder puts the player's data under different environments, users and
 * working folders. Each case runs in a forked child, because the environment, the working folder
 * and the user belong to the whole process and would otherwise leak into later tests. The child
 * sends its answer back through a pipe as text, and foundBy turns that into a Found for the parent
 * to compare.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "driver/Session.h"
#include "platform/files/Files.h"

namespace trunvale {
namespace {

namespace fs = std::filesystem;

/// The data folder as a process started so would have it, and whether it was made.
struct Found {
    std::string path;
    bool homeless = false, made = false;
};

Found foundBy(const std::function<void()>& start) {
    int answer[2];
    EXPECT_EQ(pipe(answer), 0);
    const pid_t child = fork();
    if (child == 0) {
        start();
        const DataFolder folder = userDataFolder("trunvale");
        // The path, a newline and two digits, for homeless and for whether the folder exists:
        // "/a/b\n01".
        const std::string said =
            folder.path + '\n' + (folder.homeless ? '1' : '0') + (fs::is_directory(folder.path) ? '1' : '0');
        // Leaves at once, without running the exit handlers and buffered output that the child
        // inherited from the test program.
        _exit(write(answer[1], said.data(), said.size()) == std::ssize(said) ? 0 : 1);
    }
    // With the parent's own writing end closed, a child that dies without answering ends the read
    // instead of leaving it waiting forever.
    close(answer[1]);
    std::string said(4096, '\0');
    const ssize_t length = read(answer[0], said.data(), said.size());
    close(answer[0]);
    waitpid(child, nullptr, 0);
    // A failed read gives -1, which becomes an empty answer.
    said.resize(static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    const std::size_t end = said.find('\n');
    // Exactly two characters must follow the newline: "/a/b\n01" has it at 4 and is 7 long.
    // Anything else yields an empty Found, whose path matches no expected one.
    if (end == std::string::npos || said.size() != end + 3) return {};
    return {said.substr(0, end), said[end + 1] == '1', said[end + 2] == '1'};
}

/// Root could open any home, so the player is somebody who cannot.
void become(uid_t user) {
    // The group goes first, since a process that has given up root may no longer change it.
    // Exiting is right only in the child, where this is called.
    if (getuid() == 0 && (setgid(user) != 0 || setuid(user) != 0)) _exit(2);
}

TEST(DataFolder, IsFoundByTheXdgRulesFromAnyWorkingFolder) {
    const TemporaryFolder scratch;
    const std::string home = scratch.path() + "/home", xdg = scratch.path() + "/xdg";
    // The returned function keeps a copy of the working folder but only pointers to the two
    // values, so the strings behind them must live until it has run.
    const auto started = [working = scratch.path()](const char* data, const char* homeVariable) {
        return [=] {
            if (chdir(working.c_str()) != 0) _exit(2);
            data ? setenv("XDG_DATA_HOME", data, 1) : unsetenv("XDG_DATA_HOME");
            homeVariable ? setenv("HOME", homeVariable, 1) : unsetenv("HOME");
        };
    };
    struct Case {
        std::string name;
        std::function<void()> start;
        std::string expected;
    };
    // A relative or empty XDG_DATA_HOME counts as if it were not set, so the last three cases
    // expect the same folder.
    const std::vector<Case> cases{
        {"XDG_DATA_HOME", started(xdg.c_str(), home.c_str()), xdg + "/trunvale"},
        {"no XDG_DATA_HOME", started(nullptr, home.c_str()), home + "/.local/share/trunvale"},
        {"a relative XDG_DATA_HOME", started("data", home.c_str()), home + "/.local/share/trunvale"},
        {"an empty XDG_DATA_HOME", started("", home.c_str()), home + "/.local/share/trunvale"},
    };
    for (const Case& next : cases) {
        const Found found = foundBy(next.start);
        EXPECT_EQ(found.path, next.expected) << next.name;
        EXPECT_TRUE(found.made && !found.homeless) << next.name;
    }
}

TEST(DataFolder, WithoutHomeIsInTheUsersHomeFromThePasswordDatabase) {
    constexpr uid_t nobody = 65534;
    const uid_t user = getuid() == 0 ? nobody : getuid();
    const passwd* entry = getpwuid(user);
    ASSERT_TRUE(entry);
    // A relative HOME is passed over just like a missing one.
    for (const char* home : {static_cast<const char*>(nullptr), "relative"}) {
        const Found found = foundBy([&] {
            become(user);
            home ? setenv("HOME", home, 1) : unsetenv("HOME");
            unsetenv("XDG_DATA_HOME");
        });
        EXPECT_EQ(found.path, std::string(entry->pw_dir) + "/.local/share/trunvale") << (home ? home : "no HOME");
        EXPECT_FALSE(found.homeless);
    }
}

TEST(DataFolder, WithNoHomeAtAllIsUnderTheWorkingFolderAndSaysSo) {
    constexpr uid_t stranger = 54321;
    // Only root can become another user, and a user with an entry in the password database would
    // have a home after all.
    if (getuid() != 0 || getpwuid(stranger)) GTEST_SKIP() << "needs root, and a user that the system does not know";
    const TemporaryFolder scratch;
    // The scratch folder belongs to root, and the stranger has to make folders in it.
    fs::permissions(scratch.path(), fs::perms::all);
    const Found found = foundBy([&] {
        become(stranger);
        if (chdir(scratch.path().c_str()) != 0) _exit(2);
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
    });
    EXPECT_EQ(found.path, scratch.path() + "/.local/share/trunvale");
    EXPECT_TRUE(found.homeless && found.made);
}

}  // namespace
}  // namespace trunvale
