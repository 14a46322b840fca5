#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A sentence said once: no size, no painting, only an accessible name.
class AnnouncementNote final : public QWidget {
public:
    AnnouncementNote(const QString& text, QWidget* parent)
        : QWidget(parent)
        , m_text(text) {
        setObjectName(QStringLiteral("AnnouncementNote"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// Screen readers speak an object with the notification role when it is shown.
class NoteAccessible final : public QAccessibleWidget {
public:
    explicit NoteAccessible(AnnouncementNote* note)
        : QAccessibleWidget(note, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const AnnouncementNote*>(widget())->text();
        return {};
    }
};

QAccessibleInterface* notesFactory(const QString&, QObject* object) {
    if (auto* note = dynamic_cast<AnnouncementNote*>(object))
        return new NoteAccessible(note);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* host)
    : m_host(host) {
    // Installed once the application exists: the role is not taken from a factory
    // installed before that.
    static const bool installed = [] {
        QAccessible::installFactory(notesFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void Announcer::say(const QString& text) {
    if (!m_host->isVisible())
        return;
    auto* note = new AnnouncementNote(text, m_host);
    note->show();
    m_notes.push_back(note);
    while (m_notes.size() > kKeptNotes) {
        delete m_notes.front();
        m_notes.pop_front();
    }
}
