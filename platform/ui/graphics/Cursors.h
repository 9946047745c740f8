#pragma once
// Pointer shapes, numbered as the class library numbers its stock cursors;
// positive numbers are custom cursors registered with RegisterCursor.
#include <string>

class QCursor;

namespace plat {

enum TCursor : int {
    crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSize = -5, crSizeNESW = -6,
    crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crDrag = -12,
    crNoDrop = -13, crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17, crNo = -18,
    crAppStart = -19, crHelp = -20, crHandPoint = -21, crSizeAll = -22
};

// A custom cursor from a picture file (the hot spot given in pixels); returns
// false when the file cannot be read, leaving the number unregistered.
bool RegisterCursor(TCursor id, const std::string& pictureFile, int hotX, int hotY);
// A custom cursor drawn as a 32 by 32 monochrome shape: rows of '#' (black),
// '.' (white) and ' ' (transparent).
void RegisterCursorShape(TCursor id, const char* const rows[32], int hotX, int hotY);

}  // namespace plat
