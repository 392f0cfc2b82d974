// The game's Song face: a built-in cut of AR PL SungtiL GB that holds only the interface's
// characters and takes the installed face's place under its own names, and the installed face
// kept under a family of its own, from which every other character comes.
// Words: the built-in face is the game's cut, the installed face the system's file.
#pragma once

namespace qubrix::ui {

inline constexpr char kInstalledSongFamily[] = "AR PL SungtiL GB (installed)";

// Lists the installed face a second time, as kInstalledSongFamily, and a third time under its own
// family as serving Latin too. Only before Qt first needs a font, when it reads fontconfig's list
// once; on any thread, while no other reads fontconfig.
void keepInstalledSongFace();

}  // namespace qubrix::ui
