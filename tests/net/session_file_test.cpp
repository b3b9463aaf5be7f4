/*
 * Checks how a SessionFile loads and saves one token on a real file system. The fixture gives each
 * test a fresh folder and a path in it, and the tests then look at the text, the permissions and
 * the number of entries left behind. The suite changes the effective user of the whole process,
 * and one test changes its file size limit, so both are put back.
 */
#include "net/session_file.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "net/scratch_folder.h"

namespace ithmoor::net {
namespace {

namespace fs = std::filesystem;

class SessionFileTest : public testing::Test {
protected:
    /// Permissions do not bind the superuser.
    static void SetUpTestSuite() {
        constexpr uid_t NOBODY = 65'534;
        // Only the effective user changes: the real one stays 0, which is what lets
        // TearDownTestSuite switch back.
        ASSERT_EQ(seteuid(getuid() == 0 ? NOBODY : getuid()), 0);
    }
    static void TearDownTestSuite() { ASSERT_EQ(seteuid(getuid()), 0); }

    [[nodiscard]] fs::perms mode() const { return fs::status(path).permissions(); }
    // Counting entries reveals a leftover temporary file as well as a missing one.
    [[nodiscard]] auto entries() const { return std::distance(fs::directory_iterator(folder.path()), {}); }

    // Declared before path, because members are initialised in this order and path is built from
    // the folder.
    ScratchFolder folder;
    std::string path = folder / "session";
};

TEST_F(SessionFileTest, LoadsOnlyText) {
    EXPECT_EQ(SessionFile(path).load(), std::nullopt);
    for (const char* useless : {"", " \n", "to\xFFken"}) {
        folder.write("session", useless);
        EXPECT_EQ(SessionFile(path).load(), std::nullopt);
    }
    folder.write("session", " token\r\n");
    EXPECT_EQ(SessionFile(path).load(), "token");
    // A C call would stop at the NUL and open the good file written above, so nullopt shows that
    // the whole string is judged.
    EXPECT_EQ(SessionFile(path + '\0').load(), std::nullopt);
    EXPECT_EQ(SessionFile(folder.path()).load(), std::nullopt);
}

TEST_F(SessionFileTest, SavingMakesTheFilePrivate) {
    // Longer than the new token, so that any old bytes left behind it would show.
    folder.write("session", "a much longer token");
    fs::permissions(path, fs::perms{0644});
    EXPECT_TRUE(SessionFile(path).save("token"));
    EXPECT_EQ(folder.read("session"), "token");
    EXPECT_EQ(mode(), fs::perms{0600});
    EXPECT_EQ(entries(), 1);
}

TEST_F(SessionFileTest, SavingFollowsLinksAndLeavesDevices) {
    // The link's target is relative, so it resolves against the folder that holds the link.
    fs::create_symlink("session", folder / "link");
    EXPECT_TRUE(SessionFile(folder / "link").save("token"));
    EXPECT_EQ(folder.read("session"), "token");
    EXPECT_TRUE(fs::is_symlink(folder / "link"));

    EXPECT_TRUE(SessionFile("/dev/null").save("token"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SessionFileTest, AClosedFolderIsWrittenInPlaceButAClosedFileNotAtAll) {
    folder.write("session", "old");
    // Without write permission on the folder no file can be created or renamed in it, but the
    // existing one can still be opened for writing.
    fs::permissions(folder.path(), fs::perms{0500});
    EXPECT_TRUE(SessionFile(path).save("new"));
    fs::permissions(folder.path(), fs::perms{0700});
    EXPECT_EQ(mode(), fs::perms{0600});

    fs::permissions(path, fs::perms{0400});
    // The folder is open again, so the file could be replaced; its own read-only mode must still
    // stop the save.
    EXPECT_EQ(SessionFile(path).save("newer").error(), "Permission denied");
    EXPECT_EQ(folder.read("session"), "new");
}

TEST_F(SessionFileTest, AFailedWriteKeepsTheOldToken) {
    folder.write("session", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Two bytes are fewer than "new token" needs. The hard limit stays, so the soft one can be
    // raised again.
    const rlimit two_bytes{.rlim_cur = 2, .rlim_max = usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &two_bytes);
    const Result<> saved = SessionFile(path).save("new token");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.read("session"), "old");
    EXPECT_EQ(entries(), 1);
}

TEST_F(SessionFileTest, ABadPathMakesNothing) {
    for (const std::string& bad :
         {std::string(), folder / "missing/session", path + '\0' + "x", path + "/", folder / "."}) {
        EXPECT_FALSE(SessionFile(bad).save("token")) << bad;
    }
    EXPECT_EQ(entries(), 0);
}

// The second session spells the same file differently. Its empty load takes nothing over, so the
// first can still save; once it has loaded "kept", the first's save reports success but leaves the
// file alone.
TEST_F(SessionFileTest, AnEarlierSessionYieldsOnlyToOneThatHoldsAToken) {
    const SessionFile first(path);
    const SessionFile second(folder / "./session");

    EXPECT_EQ(second.load(), std::nullopt);
    EXPECT_TRUE(first.save("kept"));
    EXPECT_EQ(second.load(), "kept");
    EXPECT_TRUE(first.save("late"));
    EXPECT_EQ(folder.read("session"), "kept");
}

}  // namespace
}  // namespace ithmoor::net
