#pragma once
// One copy of the game owns its settings store for a whole run. A second
// copy started meanwhile would restore the same last game, and whichever
// quit last would wipe out the other's play; so it only says that the game
// is already running, and ends storing nothing.
//
// The owner holds a lock file beside the store, "<store file>.owner". A
// lock left by a copy that was killed names a process of this machine that
// no longer runs, and is taken over. So is one that names no process at all
// (empty, cut short, unreadable), and one that names this very process: in
// a process namespace (a container, a sandboxed package) the next start
// often gets the number the killed copy had. One left on another machine
// sharing the home folder cannot be checked from here: the refusal then
// says where the lock is and who holds it, so the player can remove it.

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
    // The lock file's full path.
    const QString& path() const { return m_path; }
    // What a copy kept out tells the player, as plain text.
    QString refusal() const;
    // Tells the player so; gives the exit status of a copy that did not run.
    int refuse() const;

private:
    // Removes and takes a lock that no other copy can hold; false when the
    // lock is another copy's, or may be.
    bool takeOverLeftLock();

    QString m_path;
    QLockFile m_lock;
    bool m_owned = true;
};

}  // namespace keno::qtui
