// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

#include <string>
#include <vector>

// Flags of PlaySound.
inline constexpr UINT SND_SYNC = 0x0000;       // returns once the sound has played
inline constexpr UINT SND_ASYNC = 0x0001;      // returns at once; the sound plays on
inline constexpr UINT SND_NODEFAULT = 0x0002;  // silence instead of the beep when it cannot play
inline constexpr UINT SND_FILENAME = 0x00020000;

// Plays a wave file. A name without a directory is looked for beside the executable,
// then in the installed data folder, then in the working directory, so that the
// program's own file comes first. When the file cannot be found or played, the
// system beep sounds instead (unless SND_NODEFAULT); FALSE then. A new sound stops
// the one playing.
BOOL PlaySound(const char* pszSound, const void* hmod, UINT fdwSound);

// The folders the player module is loaded from, in order: beside the executable, then
// the installed library folder (../lib/<application>, as installed beside bin/).
std::vector<std::string> AfxSoundModuleFolders();
// The folders a name without a directory is looked for in, in order.
std::vector<std::string> AfxSoundFolders();
// The file a sound name stands for: a name with a directory as it is when it exists,
// else the first of folders that holds it; empty when there is none.
std::string AfxFindSoundFile(const std::string& name, const std::vector<std::string>& folders);
