// The client's view of the server clock: the device clock plus the offset the last version check,
// login or registration measured (0 before any player is stored).
#pragma once

class ServerClock {
public:
    // Unix seconds.
    static int now();
};
