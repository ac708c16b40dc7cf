#pragma once
// Facts about the machine the game runs on.
#include <cstdint>
#include <string>

// The logged-in user's name, Windows-1252; empty when it cannot be found.
std::string Windows_Benutzername();
// Milliseconds since an arbitrary start, monotonic (wraps like a 32-bit tick count).
std::uint32_t Tickzaehler();
// The folder of the running executable as the system names it: its bytes as they stand, never
// converted (a folder named in any script), with a trailing "/". Empty where the system does not
// tell it (no /proc, in a container or a chroot): `grund` says why then. Never the folder the
// process works in.
std::string Programmordner(std::string& grund);
// True when a network interface other than the loopback is up and has an
// address: the machine may reach the internet.
bool InternetGetConnectedState();
