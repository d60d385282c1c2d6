// The version of this client: the text the start screen shows and the number the version check
// compares with the server's minimum game version.
#pragma once

inline constexpr char kGameVersionText[] = "Ver.1.0.16";
inline constexpr int kGameVersionNumber = 16;
