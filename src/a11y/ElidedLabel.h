// A one-line label for text that holds names: shown as plain text, never as markup, and cut
// in the middle ("Alexan...ander") when it is wider than the label, so a long name never
// widens the window it stands in. The whole text is its tooltip (when cut) and, always, its
// accessible name, so a screen reader reads all of it.
#pragma once

#include <QLabel>

class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The whole text; what the label shows is this, cut to its width.
    void setFullText(const QString& text);
    const QString& fullText() const { return m_full; }
    // Whether the label shows less than the whole text.
    bool isElided() const { return text() != m_full; }

    // No wider than `chars` average characters asks to be (the full text when shorter).
    void setPreferredChars(int chars);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showFitted();

    QString m_full;
    int m_preferredChars = 40;
};

// A tooltip that shows `text` exactly as it is: Qt takes a tooltip that looks like markup as
// markup, so the text goes in escaped, inside markup of our own.
QString plainToolTip(const QString& text);
