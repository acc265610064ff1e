#pragma once

// How a connection waits for a lock that another connection holds (another program writing, a
// reader in the middle of a read transaction). On the user-interface thread the wait is spent in
// short slices of the event loop, so that the windows repaint and timers fire. User input stays
// queued until the wait ends, so that no command can start a second database action meanwhile,
// and so do the program's own posted messages (a grid's row change) and deferred deletes, so that
// nothing the waiting handler stands on is freed or changed under it.
// Rules that hold while a connection waits:
// - it refuses any other statement, from any thread (a timer's, a reader's under a Loan), with
//   CDbException;
// - a wait that would start on another connection of the same thread while a waiting connection
//   holds a write transaction (a COMMIT included) gives up at once: the writer may hold the very
//   lock the inner statement needs, and cannot let go of it before the inner wait ends;
// - an error that an event served meanwhile throws ends the wait, and the step fails with that
//   error in place of the engine's.
// After the wait's limit, or once the scope's giveUp says so, the step fails with the engine's
// SQLITE_BUSY code, and nothing of it took effect.
//     CDbBusyWait::Scope scope({.limit = std::chrono::seconds(10), .serveInput = true,
//                              .giveUp = [&] { return progress.IsCancelRequested(); }});

#include <chrono>
#include <functional>

struct sqlite3;

class CDbBusyWait {
public:
    // How long a step waits when no scope says otherwise.
    static constexpr std::chrono::milliseconds defaultLimit{5000};

    struct Policy {
        std::chrono::milliseconds limit = defaultLimit;
        // Whether user input is served as well: only for a caller whose modal window keeps the
        // user away from every other command (the batch's progress dialog).
        bool serveInput = false;
        // Asked at every slice; true ends the wait at once.
        std::function<bool()> giveUp;
    };

    // The policy of every wait on this thread while the scope lives; scopes nest.
    class Scope {
    public:
        explicit Scope(Policy policy);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        // The policy of the innermost scope of this thread, or the standard one.
        static const Policy& Current();

    private:
        Policy policy;
        Scope* outer;
    };

    // A limit for the steps of one connection while it lives, below any scope's (a commit that
    // would rather try again later than wait long).
    class ShortWait {
    public:
        ShortWait(CDbBusyWait& wait, std::chrono::milliseconds limit);
        ~ShortWait();
        ShortWait(const ShortWait&) = delete;
        ShortWait& operator=(const ShortWait&) = delete;

    private:
        CDbBusyWait& wait;
        std::chrono::milliseconds previous;
    };

    // Makes the connection wait as described above.
    explicit CDbBusyWait(sqlite3* db);
    ~CDbBusyWait();
    CDbBusyWait(const CDbBusyWait&) = delete;
    CDbBusyWait& operator=(const CDbBusyWait&) = delete;

    bool IsWaiting() const { return waiting; }
    // Whether a connection of this thread is in the middle of a wait.
    static bool ThreadIsWaiting();
    // Raises CDbException when the connection is in the middle of a wait: a statement started
    // from the events served meanwhile, or from another thread.
    static void RefuseWhileWaiting(sqlite3* db);
    // Raises again, once, what an event served during the last wait of this thread threw; the
    // step that waited calls it when the engine reports its failure.
    static void RethrowEventFailure();
    // Whether a handler has waited for a lock on the user-interface thread since the program last
    // settled (see CSettledCheck), its wait perhaps still going on: what the user did meanwhile
    // comes out once the wait is over.
    static bool HandlerHasWaited();

private:
    static int OnBusy(void* context, int attempt);
    bool Wait(int attempt);

    sqlite3* db;
    std::chrono::milliseconds connectionLimit = std::chrono::milliseconds::max();
    std::chrono::steady_clock::time_point since;
    bool waiting = false;
};
