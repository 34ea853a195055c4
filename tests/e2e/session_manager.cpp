// The smallest session manager a logout needs, speaking XSMP through libSM
// and libICE as a desktop's session manager does. It listens, prints the
// address for SESSION_MANAGER, then takes commands on its standard input
// and says what its clients did on its standard output, one line each:
//   stdin  "save"  -- SaveYourself to every client: save both local and
//                     global data, shutdown, any interaction allowed, as
//                     at a logout
//   stdin  "die"   -- Die to every client, as once a logout goes ahead
//   stdout "SESSION_MANAGER=..." "registered" "asked to interact"
//          "save done SUCCESS" "closed"
// Every host is let in: the test's own clients only.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<SmsConn> g_clients;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// libICE keeps the name; it is not ours to free.
Bool letEveryHostIn(char*) { return True; }

Status registerClient(SmsConn conn, SmPointer, char* previousId) {
    std::free(previousId);
    char* id = SmsGenerateClientID(conn);
    const Status ok = SmsRegisterClientReply(conn, id);
    std::free(id);
    say("registered");
    return ok;
}

void interactRequest(SmsConn conn, SmPointer, int) {
    say("asked to interact");
    SmsInteract(conn);
}

void interactDone(SmsConn, SmPointer, Bool) {}
void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void phase2Request(SmsConn conn, SmPointer) { SmsSaveYourselfPhase2(conn); }

void saveYourselfDone(SmsConn, SmPointer, Bool success) { say("save done " + std::to_string(success)); }

void closeConnection(SmsConn conn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    std::erase(g_clients, conn);
    say("closed");
}

void setProperties(SmsConn, SmPointer, int count, SmProp** props) {
    for (int i = 0; i < count; ++i) SmFreeProperty(props[i]);
    std::free(props);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn conn, SmPointer) { SmsReturnProperties(conn, 0, nullptr); }

Status newClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* cb, char**) {
    *cb = {};
    cb->register_client.callback = registerClient;
    cb->interact_request.callback = interactRequest;
    cb->interact_done.callback = interactDone;
    cb->save_yourself_request.callback = saveYourselfRequest;
    cb->save_yourself_phase2_request.callback = phase2Request;
    cb->save_yourself_done.callback = saveYourselfDone;
    cb->close_connection.callback = closeConnection;
    cb->set_properties.callback = setProperties;
    cb->delete_properties.callback = deleteProperties;
    cb->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    g_clients.push_back(conn);
    return 1;
}

}  // namespace

int main() {
    char error[256] = "";
    // A client that goes away is dropped in the loop below; ICE's own
    // handler would end the manager with it.
    IceSetIOErrorHandler([](IceConn) {});
    if (!SmsInitialize("keno-test", "1.0", newClient, nullptr, letEveryHostIn, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    for (int i = 0; i < count; ++i) IceSetHostBasedAuthProc(listeners[i], letEveryHostIn);
    char* address = IceComposeNetworkIdList(count, listeners);
    say(std::string("SESSION_MANAGER=") + address);
    std::free(address);

    std::vector<IceConn> connections;
    std::string command;
    for (;;) {
        std::vector<pollfd> fds{{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < count; ++i) fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (IceConn c : connections) fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents != 0) {
            char c = 0;
            if (read(STDIN_FILENO, &c, 1) != 1) return 0;
            if (c != '\n') {
                command += c;
                continue;
            }
            for (SmsConn client : g_clients) {
                if (command == "save") SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
                if (command == "die") SmsDie(client);
            }
            command.clear();
        }
        for (int i = 0; i < count; ++i) {
            if (fds[1 + i].revents == 0) continue;
            IceAcceptStatus accepted;
            IceConn ice = IceAcceptConnection(listeners[i], &accepted);
            if (ice == nullptr) continue;
            IceConnectStatus status;
            while ((status = IceConnectionStatus(ice)) == IceConnectPending) IceProcessMessages(ice, nullptr, nullptr);
            if (status == IceConnectAccepted)
                connections.push_back(ice);
            else
                IceCloseConnection(ice);
        }
        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (fds[1 + count + i].revents == 0) continue;
            if (IceProcessMessages(connections[i], nullptr, nullptr) == IceProcessMessagesIOError) {
                IceSetShutdownNegotiation(connections[i], False);
                IceCloseConnection(connections[i]);
                connections[i] = nullptr;
            }
        }
        std::erase(connections, nullptr);
    }
}
