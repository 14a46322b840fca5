// A main window for the settings file's tests: it reports the frame it holds and takes the
// frames it is given, so a test sees exactly what the settings file read or will write.
#pragma once

#include "ManageINIFile.h"

// Which frames the window takes: any, or (as a real window) no negative height or width.
enum class FrameRule { AnyFrame, NoNegativeSize };

class RecordingWindow : public SettingsWindow {
public:
    explicit RecordingWindow(WindowPlacement start, FrameRule rule = FrameRule::AnyFrame)
        : placement(start)
        , m_rule(rule) {}
    WindowPlacement outerPlacement() const override { return placement; }
    bool setOuterHeight(float twips) override { return setSize(placement.height, twips); }
    bool setOuterWidth(float twips) override { return setSize(placement.width, twips); }
    bool setOuterTop(float twips) override { return set(placement.top, twips); }
    bool setOuterLeft(float twips) override { return set(placement.left, twips); }
    WindowPlacement placement;

private:
    bool setSize(float& field, float value) {
        return (m_rule == FrameRule::AnyFrame || value >= 0) && set(field, value);
    }
    static bool set(float& field, float value) {
        field = value;
        return true;
    }

    FrameRule m_rule;
};
