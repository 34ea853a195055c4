#pragma once
// One copy of the game owns its settings store for a whole run. A second
// copy started meanwhile would restore the same last game, and whichever
// quit last would wipe out the other's play; so it only says that the game
// is already running, and ends storing nothing.
//
// The owner holds a lock file beside the store ("<store file>.lock"). A lock
// left by a copy that was killed names a process that no longer runs (or
// now runs another program), and is taken over.

#include <QLockFile>
#include <QString>

namespace keno::qtui {

class StoreLock {
public:
    // The lock of the store file that holds the game's values in `directory`.
    explicit StoreLock(const QString& directory);
    // The lock of the store in the player's own settings directory.
    StoreLock();

    // False only while another running copy holds the lock. A lock that
    // cannot be made at all (a read-only folder) keeps no one out: the game
    // then runs as it would without one.
    bool owned() const { return m_owned; }
    // Tells the player that the game is already running; gives the exit
    // status of a copy that did not run.
    static int refuse();

private:
    QLockFile m_lock;
    bool m_owned = true;
};

}  // namespace keno::qtui
