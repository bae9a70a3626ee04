#pragma once

#include <string>

struct _TTF_Font;
using TTF_Font = struct _TTF_Font;

// What the standard widgets reach of the shell, which lies above the toolkit:
// the UI sound player, the process's fonts and the display-device suffix of
// button images. Defined in a source file of the shell's folder. GUI thread.
class CWidgetShell {
public:
    // Plays the named UI sound; nothing when the shell has no player.
    static void Play(const std::string& name);
    // Whether the shell has a UI sound player.
    static bool HasPlayer();
    // The font manager's font; null when there is no such font.
    static TTF_Font* Font(const std::string& name, unsigned size, unsigned style);
    // The name with the suffix of the display device's button images (none
    // on the desktop).
    static std::string AppendDeviceForButton(const std::string& name);
};
