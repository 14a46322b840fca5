// The main window's outer frame in twips (pixels * 15): what the settings file stores and
// reads back, and what the options dialog's snapshot keeps and puts back.
#pragma once

struct WindowPlacement {
    float height = 0;
    float width = 0;
    float top = 0;
    float left = 0;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};
