// The sentences a player reads when a network game ends: one for each way it ends, naming the
// other player, each way told apart from the others, and translated in every language.
#include "Language.h"
#include "NetSentences.h"

#include <QCoreApplication>
#include <QTest>

using namespace net;

namespace {

// Every way a game ends, with a word for what the player must be told: two ends with the same
// word read the same sentence, two with different words read different ones.
struct Case {
    // Names the test row, and both rows of a pair when their sentences compare wrongly.
    const char* row;
    NetEnd end;
    // Never shown to a player; only whether two of these words are equal matters.
    const char* meaning;
};

// Built anew on each call but always in the same order, which everyLanguageTellsEachEnd() relies
// on to pair sentences by index. Some ends carry a detail text so that eachEndNamesThePeer() can
// check it stays out of the sentence. A new way to end needs a row here, with an existing meaning
// only if it should read the same as that one.
QList<Case> cases() {
    return {
        {"left: exit", byeEnd(EndReason::Left, ByeReason::Exit), "you ended"},
        {"left: window closed", byeEnd(EndReason::Left, ByeReason::WindowClosed), "you closed"},
        {"left: session ended", byeEnd(EndReason::Left, ByeReason::SessionEnded), "your session"},
        {"left: rule broken", byeEnd(EndReason::Left, ByeReason::RuleBroken), "they cheated"},
        {"peer left: exit", byeEnd(EndReason::PeerLeft, ByeReason::Exit), "they ended"},
        {"peer left: window closed", byeEnd(EndReason::PeerLeft, ByeReason::WindowClosed),
         "they closed"},
        {"peer left: session ended", byeEnd(EndReason::PeerLeft, ByeReason::SessionEnded),
         "their session"},
        {"peer left: rule broken", byeEnd(EndReason::PeerLeft, ByeReason::RuleBroken),
         "they say we cheated"},
        {"refused", endWith(EndReason::Refused), "refused"},
        {"busy", endWith(EndReason::Busy), "busy"},
        {"version", endWith(EndReason::Version), "version"},
        {"no answer", endWith(EndReason::NoAnswer), "no answer"},
        {"connection refused", endWith(EndReason::ConnectionRefused), "no game there"},
        {"host not found", endWith(EndReason::HostNotFound), "no such computer"},
        {"lost", endWith(EndReason::Lost, QStringLiteral("reset by peer")), "lost"},
        {"silent", endWith(EndReason::Silent), "lost"},
        {"bad message", wireEnd(WireFault::Oversized, QStringLiteral("20000 bytes")),
         "they cheated"},
        {"rule broken", ruleEnd(ProtocolFault::NotYourTurn), "they cheated"},
        {"deal broken", ruleEnd(ProtocolFault::Deal, DealFault::WrongOpening), "they cheated"},
        {"no encrypted connection",
         endWith(EndReason::Handshake, QStringLiteral("no shared cipher")),
         "no encrypted connection"},
        {"another key", endWith(EndReason::WrongKey, QStringLiteral("at 127.0.0.1:1 a key")),
         "another key"},
    };
}

// A letter outside ASCII, a tag and an entity: escaping, stripping or decoding the name anywhere
// on its way into a sentence would change it and fail the search for it.
const QString kPeer = QStringLiteral("Zoë <b>&amp;");

} // namespace

class TestNetSentences : public QObject {
    Q_OBJECT

private slots:
    void eachEndNamesThePeer_data() {
        QTest::addColumn<NetEnd>("end");
        for (const Case& c : cases())
            QTest::newRow(c.row) << c.end;
    }
    void eachEndNamesThePeer() {
        QFETCH(NetEnd, end);
        const QString sentence = netEndSentence(end, kPeer);
        // The name goes in as it is: the window shows the sentence as plain text.
        QVERIFY2(sentence.contains(kPeer), qPrintable(sentence));
        // The name alone would pass the check above; this asks for more than ten characters of
        // sentence around it.
        QVERIFY(sentence.size() > kPeer.size() + 10);
        // Nothing of the log's English detail reaches the player.
        if (!end.detail.isEmpty())
            QVERIFY(!sentence.contains(end.detail));
    }

    void aLostConnectionReadsAsSuch() {
        const QString expected = QStringLiteral("Connection to Alice lost");
        QCOMPARE(netEndSentence(endWith(EndReason::Lost), QStringLiteral("Alice")), expected);
        QCOMPARE(netEndSentence(endWith(EndReason::Silent), QStringLiteral("Alice")), expected);
    }

    // Compares each case with each, itself included, and fails both ways: "lost" and "silent"
    // share a meaning and must read alike, while "left: exit" and "peer left: exit" must differ.
    void endsThatMeanTheSameReadTheSame() {
        const QList<Case> all = cases();
        for (const Case& a : all) {
            for (const Case& b : all) {
                // Compares the text, not the pointers: equal literals need not share an address.
                const bool same = qstrcmp(a.meaning, b.meaning) == 0;
                const bool read = netEndSentence(a.end, kPeer) == netEndSentence(b.end, kPeer);
                QVERIFY2(same == read, qPrintable(QStringLiteral("%1 / %2").arg(
                                           QLatin1StringView(a.row), QLatin1StringView(b.row))));
            }
        }
        // The pairs only show that cheating reads alike in its rows; this pins what it says, with
        // a fault that is not in the table.
        const QString cheated = netEndSentence(ruleEnd(ProtocolFault::NoHello), kPeer);
        QVERIFY(cheated.contains(QStringLiteral("broke the rules")));
        QVERIFY(cheated.contains(QStringLiteral("not recorded")));
    }

    // With both versions known, the sentence names them; without ours or theirs, neither.
    void anotherVersionNamesBoth() {
        const NetEnd end = endWith(EndReason::Version);
        const QString plain = netEndSentence(end, QStringLiteral("Alice"));
        // The application version is global to the process, so it is set just for this one
        // sentence and cleared again before the last comparison and the tests that follow.
        QCoreApplication::setApplicationVersion(QStringLiteral("2.0.5"));
        const QString named = netEndSentence(end, QStringLiteral("Alice"), QStringLiteral("3.1"));
        QCoreApplication::setApplicationVersion(QString());
        // A placeholder left unfilled would show as a percent sign.
        QVERIFY(!plain.contains(QStringLiteral("%")));
        QVERIFY2(named.contains(QStringLiteral("3.1")) && named.contains(QStringLiteral("2.0.5")),
                 qPrintable(named));
        // Their version is given but ours is cleared again, so the sentence falls back to the
        // plain one.
        QCOMPARE(netEndSentence(end, QStringLiteral("Alice"), QStringLiteral("3.1")), plain);
    }

    // The second column is a piece the sentence must contain: fixed words for the two known
    // errors, and for another error the socket's own text, which the test passes as "Bad luck".
    void hostingNamesThePortWhole_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("also");
        QTest::newRow("in use") << int(QAbstractSocket::AddressInUseError) << "in use";
        QTest::newRow("not allowed") << int(QAbstractSocket::SocketAccessError) << "may not";
        QTest::newRow("other") << int(QAbstractSocket::UnknownSocketError) << "Bad luck";
    }
    void hostingNamesThePortWhole() {
        QFETCH(int, error);
        QFETCH(QString, also);
        // Five digits on purpose: a port formatted as a quantity, such as 52,052, would not
        // contain 52052.
        const QString sentence = hostFailedSentence(52052, QAbstractSocket::SocketError(error),
                                                    QStringLiteral("Bad luck"));
        QVERIFY2(sentence.contains(QStringLiteral("52052")) && sentence.contains(also),
                 qPrintable(sentence));
        QVERIFY(hostingSentence(52052).contains(QStringLiteral("52052")));
    }

    // Every sentence in every language: translated, and still naming the other player.
    void everyLanguageTellsEachEnd_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyLanguageTellsEachEnd() {
        QFETCH(QString, language);
        // A function rather than a list, since it runs twice: once for the English sentences and
        // again once the language is set. Only rows whose text changes between the two calls count
        // as translated.
        const auto others = [] {
            return QStringList{hostingSentence(52052),
                               joiningSentence(kPeer),
                               awaitingAnswerSentence(kPeer),
                               dealOfferedSentence(kPeer),
                               dealDeclinedSentence(kPeer),
                               netGameTitle(),
                               netEndSentence(endWith(EndReason::Ticket), kPeer),
                               handshakeBrokenSentence(kPeer),
                               ticketRefusedSentence(kPeer),
                               invitedJoinsSentence(kPeer),
                               noInvitationSentence()};
        };
        // The English sentences must be made before the translations below are set up; made later
        // they would already be translated, and the comparisons would fail.
        const QStringList englishOthers = others();
        QStringList english;
        for (const Case& c : cases())
            english << netEndSentence(c.end, kPeer);
        const Translations translations(language);
        // Without this, a language that did not load would show up only as untranslated sentences
        // further down.
        QCOMPARE(currentLanguage(), language);
        QStringList distinct;
        for (qsizetype k = 0; k < cases().size(); ++k) {
            const QString sentence = netEndSentence(cases().at(k).end, kPeer);
            QVERIFY2(sentence.contains(kPeer), qPrintable(sentence));
            QVERIFY2(sentence != english.at(k), qPrintable(sentence));
            distinct << sentence;
        }
        // Duplicates go only now, because the loop needs one English sentence for each case at the
        // same index. The 21 cases have 17 meanings, as four share "they cheated" and two share
        // "lost", so 17 sentences are expected in each language. Fewer would mean a translation
        // merges two ends, more that it splits one.
        distinct.removeDuplicates();
        english.removeDuplicates();
        QCOMPARE(distinct.size(), english.size());
        const QStringList translatedOthers = others();
        // Only a difference from English is asked for here, not the name, since some of these
        // sentences, such as the title, are given none.
        for (qsizetype k = 0; k < englishOthers.size(); ++k)
            QVERIFY2(translatedOthers.at(k) != englishOthers.at(k),
                     qPrintable(translatedOthers.at(k)));
    }
};

// Runs with a QCoreApplication only, so the tests need no display.
QTEST_GUILESS_MAIN(TestNetSentences)
#include "test_net_sentences.moc"
