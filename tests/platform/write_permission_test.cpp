// Whether a database can be saved is the system's answer for the user who runs the program, access
// control lists included, and it agrees with what the database engine then does. A file is given
// to another user, which only the superuser can do; the check and the write run as a third user in
// a child process, since the superuser passes every check of the system.

#include "platform/db_connection.h"
#include "platform/db_exception.h"
#include "platform/write_permission.h"
#include "support/temp_workplace.h"

#include <cstdlib>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Neither user needs to exist: the system checks by number.
constexpr uid_t fileOwner = 48101;
constexpr uid_t user = 48102;

// Runs work in a child process as the given user, in no other group than the user's own, and
// returns work's result, or -1 when the child could not become the user or did not end by itself.
int AsUser(uid_t uid, const std::function<int()>& work) {
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(uid, uid, uid) != 0 ||
            setresuid(uid, uid, uid) != 0)
            _exit(126);
        _exit(work() & 0xFF);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HasSetfacl() {
    return std::system("command -v setfacl >/dev/null 2>&1") == 0;
}

// Gives the file or folder its owner, bits and access control list entries ("u:48102:rw").
bool Give(const std::filesystem::path& path, uid_t owner, mode_t mode, const std::string& acl) {
    return chown(path.c_str(), owner, owner) == 0 && chmod(path.c_str(), mode) == 0 &&
           (acl.empty() ||
            std::system(("setfacl -m '" + acl + "' '" + path.string() + "'").c_str()) == 0);
}

} // namespace

TEST(WritePermission, AnAccessControlListDecidesWhetherTheUserMaySave) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    if (!HasSetfacl())
        GTEST_SKIP() << "setfacl is missing (Debian package acl)";
    const std::string me = std::to_string(user);
    const struct {
        const char* what;
        mode_t folderMode;
        std::string folderAcl;
        mode_t fileMode;
        std::string fileAcl;
        bool saveable;
    } cases[] = {
        // Another user's file and folder that the list lets this user write.
        {"granted by the list", 0750, "u:" + me + ":rwx", 0640, "u:" + me + ":rw", true},
        // The bits let everybody write; the list names this user, and only for reading.
        {"refused by the list", 0777, "", 0666, "u:" + me + ":r", false},
        // The list grants, and its mask takes the writing away again.
        {"taken back by the mask", 0750, "u:" + me + ":rwx", 0640, "u:" + me + ":rw,m::r", false},
        {"no list, the bits refuse", 0777, "", 0644, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkplace work;
        ASSERT_EQ(chmod(work.Dir().c_str(), 0711), 0);
        const std::filesystem::path folder = work / "shared";
        std::filesystem::create_directory(folder);
        const std::string file = (folder / "house.db").string();
        {
            CDbConnection db;
            db.Open(file, true);
            db.Execute("CREATE TABLE house (name TEXT)");
        }
        if (!Give(folder, fileOwner, c.folderMode, c.folderAcl) ||
            !Give(file, fileOwner, c.fileMode, c.fileAcl))
            GTEST_SKIP() << "the file system of " << work.Dir() << " keeps no access control list";
        const int answer = AsUser(user, [&file] {
            const bool saveable = UnsaveableDatabaseText(file).empty();
            try {
                CDbConnection db;
                db.Open(file);
                db.Execute("INSERT INTO house VALUES ('written')");
                return saveable ? 1 : 2;
            } catch (const CDbException&) {
                return saveable ? 3 : 4;
            }
        });
        // 1: saveable and written, 4: refused and not written; 2 and 3: the check and the engine
        // disagree.
        EXPECT_EQ(answer, c.saveable ? 1 : 4);
    }
}
