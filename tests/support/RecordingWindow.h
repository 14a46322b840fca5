// A main window for the settings file's tests: it reports the frame it holds and takes any
// frame it is given, so a test sees exactly what the settings file read or will write.
#pragma once

#include "ManageINIFile.h"

class RecordingWindow : public SettingsWindow {
public:
    explicit RecordingWindow(WindowPlacement start)
        : placement(start) {}
    WindowPlacement outerPlacement() const override { return placement; }
    bool setOuterHeight(float twips) override { return set(placement.height, twips); }
    bool setOuterWidth(float twips) override { return set(placement.width, twips); }
    bool setOuterTop(float twips) override { return set(placement.top, twips); }
    bool setOuterLeft(float twips) override { return set(placement.left, twips); }
    WindowPlacement placement;

private:
    static bool set(float& field, float value) {
        field = value;
        return true;
    }
};
