// Says short sentences through screen readers, as they happen.
//
// Each sentence becomes a new, invisible notification object of its own that appears once;
// a screen reader speaks a notification when it appears. A fresh object per sentence (rather
// than one whose text changes) means a screen reader that reads the object a moment late
// still reads the sentence that was said then, so sentences said together are each heard,
// in order. The newest few objects are kept alive for such late readers; older ones go.
#pragma once

#include <QString>
#include <QWidget>

#include <deque>

class Announcer {
public:
    // The notes are invisible children of `host`, a window.
    explicit Announcer(QWidget* host);

    // Says `text`. Nothing is said while the host window is not on screen.
    void say(const QString& text);

    // The notes still kept, oldest first.
    const std::deque<QWidget*>& notes() const { return m_notes; }

    // How many notes are kept for screen readers that read them late.
    static constexpr size_t kKeptNotes = 64;

private:
    QWidget* m_host;
    std::deque<QWidget*> m_notes;
};
