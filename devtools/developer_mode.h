#pragma once
// The developer switch. Its row in the settings and the panes it opens exist
// only where the developer tools are available: a game started with
// TG_DEVELOPER=1 (a player's game never is). Off by default; the choice is
// kept in the store under "DeveloperMode".
namespace DeveloperMode {
inline constexpr const char* kKey = "DeveloperMode";
bool Available();
// Available and switched on.
bool On();
void Set(bool on);
}  // namespace DeveloperMode
