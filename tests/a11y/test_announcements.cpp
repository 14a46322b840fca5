// What the turn engine announces for those who follow the game by ear: each card turned, a
// pair, a miss, the computer's cards and the result.
#include "CardNames.h"
#include "GameFixture.h"
#include "Language.h"
#include "TurnEngineTestAccess.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Lays face `face` at `position`.
void lay(GameFixture& game, int position, int face) {
    // The rank is stored beside the face and has to be written with it, or the place would show
    // the new face but keep the rank of the card dealt there before. The dealt card is
    // overwritten, not swapped, so the same face may still lie elsewhere on the table; the tests
    // that use this pick only positions they have laid.
    game.cards(position, CardValue) = face;
    game.cards(position, CardRank) = rankOf(face);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own GameFixture, turns cards through PickCard or
// lets the computer play, and compares the strings gathered in host.announcements.
class AnnouncementsTest : public QObject {
    Q_OBJECT

private slots:
    // The columns are the face laid at position 2, whether these two cards are the last on the
    // table, both scores before the turn, and the full list of announcements expected. Faces are
    // numbered by rank, four to a rank, in the order clubs, diamonds, hearts, spades: 46 is 11 * 4
    // + 2, the Queen of Hearts, so 44 to 47 are the four Queens.
    void aTurnIsAnnouncedCardByCardAndItsOutcome_data() {
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("lastPair");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QStringList>("said");
        // The first card is always the Queen of Hearts (face 46) at position 1.
        QTest::newRow("a pair") << 44 << false << QList<int>{0, 0}
                                << QStringList{"Player One turns the Queen of Hearts",
                                               "Player One turns the Queen of Clubs",
                                               "Pair of Queens taken. Player One : 2. Player "
                                               "One plays again"};
        // Face 21 is 5 * 4 + 1, the Six of Diamonds, so the ranks differ. A miss names the player
        // who is next and gives no score, since none has changed.
        QTest::newRow("a miss") << 21 << false << QList<int>{0, 0}
                                << QStringList{"Player One turns the Queen of Hearts",
                                               "Player One turns the Six of Diamonds",
                                               "No match. Player Two's Turn"};
        // The pair adds 2 to Player One's 30, which makes 32 against 20, together the 52 cards.
        // With nothing left to turn, the pair's message drops "plays again" and the result follows
        // as a separate announcement with both scores.
        QTest::newRow("the last pair, a win")
            << 47 << true << QList<int>{30, 20}
            << QStringList{"Player One turns the Queen of Hearts",
                           "Player One turns the Queen of Spades",
                           "Pair of Queens taken. Player One : 32",
                           "Congratulations, Player One Wins! Player One : 32, Player Two : 20"};
        // 24 + 2 equals Player Two's 26, so the tie comes out only if the pair is counted before
        // the scores are compared.
        QTest::newRow("the last pair, a tie")
            << 45 << true << QList<int>{24, 26}
            << QStringList{"Player One turns the Queen of Hearts",
                           "Player One turns the Queen of Diamonds",
                           "Pair of Queens taken. Player One : 26",
                           "A Tie! Player One : 26, Player Two : 26"};
    }
    void aTurnIsAnnouncedCardByCardAndItsOutcome() {
        QFETCH(int, second);
        QFETCH(bool, lastPair);
        QFETCH(QList<int>, scores);
        GameFixture game;
        // The game is started before the cards are laid because starting deals a new table. It
        // also announces the deal, which is why the list is emptied again before the first pick.
        game.start();
        lay(game, 1, 46);
        lay(game, 2, second);
        // With all other places taken, the pair at positions 1 and 2 ends the game.
        if (lastPair) {
            for (int p = 3; p <= kPositions; ++p)
                game.cards(p, CardRemoved) = 1;
        }
        // Player One's score is element 1 and Player Two's is element 2; element 0 belongs to
        // neither. The row's list counts from 0, hence the shift by one.
        TurnEngineTestAccess::scores(game.engine) = {0, int16_t(scores[0]), int16_t(scores[1])};
        game.host.announcements.clear();
        game.engine.PickCard(1);
        game.engine.PickCard(2);
        // The list is read as soon as the second PickCard returns, without waiting, so the outcome
        // has to be announced within that call. The whole list is compared, so an extra, missing
        // or reordered message fails too.
        QTEST(game.host.announcements, "said");
    }

    // In every language a turned card, a pair and a win are said as a person says them: the
    // card in the case and with the article the sentence takes, elided where it must be.
    // Player One turns the Queen of Hearts and the Ace of Spades (a miss); Player Two turns
    // the Ace of Hearts and the Ace of Spades (a pair), then the Queen of Hearts and the Queen
    // of Clubs, the last pair, and wins 4 to 0.
    void aGameIsSaidNaturallyInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("said");
        // French puts a no-break space before a colon and an exclamation mark. It looks like an
        // ordinary space but compares as different, so it is spelled out by its code here.
        const QString nb = QString(QChar(0x00a0));
        // The empty language leaves the English source texts in place.
        QTest::newRow("en")
            << QString()
            << QStringList{"Player One turns the Queen of Hearts",
                           "Player One turns the Ace of Spades",
                           "No match. Player Two's Turn",
                           "Player Two turns the Ace of Hearts",
                           "Player Two turns the Ace of Spades",
                           "Pair of Aces taken. Player Two : 2. Player Two plays again",
                           "Player Two turns the Queen of Hearts",
                           "Player Two turns the Queen of Clubs",
                           "Pair of Queens taken. Player Two : 4",
                           "Congratulations, Player Two Wins! Player One : 0, Player Two : 4"};
        // The article follows the gender of the rank, "die" Dame but "das" Ass, and the verb is
        // split around the card: "deckt ... auf".
        QTest::newRow("de")
            << "de"
            << QStringList{
                   "Spieler 1 deckt die Herz-Dame auf",
                   "Spieler 1 deckt das Pik-Ass auf",
                   "Kein Paar. Spieler 2 ist am Zug",
                   "Spieler 2 deckt das Herz-Ass auf",
                   "Spieler 2 deckt das Pik-Ass auf",
                   "Ein Paar Asse abgeräumt. Spieler 2: 2. Spieler 2 ist noch einmal am Zug",
                   "Spieler 2 deckt die Herz-Dame auf",
                   "Spieler 2 deckt die Kreuz-Dame auf",
                   "Ein Paar Damen abgeräumt. Spieler 2: 4",
                   "Herzlichen Glückwunsch, Spieler 2 gewinnt! Spieler 1: 0, Spieler 2: 4"};
        // The ace elides its article and preposition, "l’as" and "d’as", where the queen keeps "la
        // dame" and "de dames". The apostrophe is the curved one, so a straight one would not
        // match.
        QTest::newRow("fr") << "fr"
                            << QStringList{"Joueur 1 retourne la dame de cœur",
                                           "Joueur 1 retourne l’as de pique",
                                           "Pas de paire. Joueur 2 joue",
                                           "Joueur 2 retourne l’as de cœur",
                                           "Joueur 2 retourne l’as de pique",
                                           "Paire d’as retirée. Joueur 2" + nb +
                                               ": 2. Joueur 2 rejoue",
                                           "Joueur 2 retourne la dame de cœur",
                                           "Joueur 2 retourne la dame de trèfle",
                                           "Paire de dames retirée. Joueur 2" + nb + ": 4",
                                           "Félicitations, Joueur 2 a gagné" + nb + "! Joueur 1" +
                                               nb + ": 0, Joueur 2" + nb + ": 4"};
        // The article changes with the rank, "la reina" but "el as", and exclamations open with an
        // inverted mark.
        QTest::newRow("es")
            << "es"
            << QStringList{"Jugador 1 destapa la reina de corazones",
                           "Jugador 1 destapa el as de picas",
                           "No hay pareja. Juega Jugador 2",
                           "Jugador 2 destapa el as de corazones",
                           "Jugador 2 destapa el as de picas",
                           "Pareja de ases retirada. Jugador 2: 2. Jugador 2 vuelve a jugar",
                           "Jugador 2 destapa la reina de corazones",
                           "Jugador 2 destapa la reina de tréboles",
                           "Pareja de reinas retirada. Jugador 2: 4",
                           "¡Enhorabuena! ¡Gana Jugador 2! Jugador 1: 0, Jugador 2: 4"};
        // "La donna" keeps its article whole while "l’asso" elides it; the plurals in the pair
        // messages are "assi" and "donne".
        QTest::newRow("it")
            << "it"
            << QStringList{"Giocatore 1 scopre la donna di cuori",
                           "Giocatore 1 scopre l’asso di picche",
                           "Nessuna coppia. Gioca Giocatore 2",
                           "Giocatore 2 scopre l’asso di cuori",
                           "Giocatore 2 scopre l’asso di picche",
                           "Coppia di assi tolta. Giocatore 2: 2. Giocatore 2 gioca ancora",
                           "Giocatore 2 scopre la donna di cuori",
                           "Giocatore 2 scopre la donna di fiori",
                           "Coppia di donne tolta. Giocatore 2: 4",
                           "Congratulazioni, Giocatore 2 vince! Giocatore 1: 0, Giocatore 2: 4"};
        // Suit and rank join into one word, as in "hartenvrouw", and the pair is counted out as
        // "Twee azen".
        QTest::newRow("nl")
            << "nl"
            << QStringList{
                   "Speler 1 draait de hartenvrouw om",
                   "Speler 1 draait de schoppenaas om",
                   "Geen paar. Speler 2 is aan de beurt",
                   "Speler 2 draait de hartenaas om",
                   "Speler 2 draait de schoppenaas om",
                   "Twee azen weggenomen. Speler 2: 2. Speler 2 is nog een keer aan de beurt",
                   "Speler 2 draait de hartenvrouw om",
                   "Speler 2 draait de klaverenvrouw om",
                   "Twee vrouwen weggenomen. Speler 2: 4",
                   "Gefeliciteerd, Speler 2 wint! Speler 1: 0, Speler 2: 4"};
        // The turned card is the object of the verb and stands in the accusative, "damę" and
        // "asa", while the pair takes the genitive plural, "dam" and "asów".
        QTest::newRow("pl") << "pl"
                            << QStringList{"Gracz 1 odkrywa damę kier",
                                           "Gracz 1 odkrywa asa pik",
                                           "Brak pary. Teraz gra Gracz 2",
                                           "Gracz 2 odkrywa asa kier",
                                           "Gracz 2 odkrywa asa pik",
                                           "Para asów zdjęta. Gracz 2: 2. Gracz 2 gra dalej",
                                           "Gracz 2 odkrywa damę kier",
                                           "Gracz 2 odkrywa damę trefl",
                                           "Para dam zdjęta. Gracz 2: 4",
                                           "Gratulacje! Wygrywa Gracz 2! Gracz 1: 0, Gracz 2: 4"};
        // The article again follows the rank, "a dama" but "o ás", and the plural "ases" loses the
        // accent.
        QTest::newRow("pt_BR") << "pt_BR"
                               << QStringList{
                                      "Jogador 1 vira a dama de copas",
                                      "Jogador 1 vira o ás de espadas",
                                      "Não formou par. Jogador 2 joga agora",
                                      "Jogador 2 vira o ás de copas",
                                      "Jogador 2 vira o ás de espadas",
                                      "Par de ases retirado. Jogador 2: 2. Jogador 2 joga de novo",
                                      "Jogador 2 vira a dama de copas",
                                      "Jogador 2 vira a dama de paus",
                                      "Par de damas retirado. Jogador 2: 4",
                                      "Parabéns, Jogador 2 venceu! Jogador 1: 0, Jogador 2: 4"};
    }
    void aGameIsSaidNaturallyInEachLanguage() {
        QFETCH(QString, language);
        // The object is named and declared before the game, so it lives until the game is gone. If
        // a text has no translation, translate() returns the source text, so an unchanged "Castle"
        // stops the test here rather than in a long comparison of sentences.
        const Translations translations(language);
        // The program's translation is installed: the names of the backs are shown in it.
        QVERIFY(language.isEmpty() ||
                QCoreApplication::translate("CardBackName", "Castle") != QLatin1String("Castle"));
        GameFixture game;
        game.start();
        lay(game, 1, 46); // Queen of Hearts
        lay(game, 2, 3);  // Ace of Spades
        lay(game, 3, 2);  // Ace of Hearts
        lay(game, 4, 44); // Queen of Clubs
        // Four cards remain, so two pairs finish the game.
        for (int p = 5; p <= kPositions; ++p)
            game.cards(p, CardRemoved) = 1;
        game.host.announcements.clear();
        // Picks 1 and 2 miss and pass the turn; 3 and 2 pair the Aces for 2 points; 1 and 4 pair
        // the Queens for 4 and end the game. That makes ten announcements: six cards, one miss,
        // two pairs and the result. Positions 1 and 2 are picked a second time, so the miss must
        // leave them free to be turned again.
        for (const int position : {1, 2, 3, 2, 1, 4})
            game.engine.PickCard(position);
        QTEST(game.host.announcements, "said");
    }

    void aDealSaysWhoBegins() {
        GameFixture game;
        game.start();
        QCOMPARE(game.host.announcements, QStringList{"New deal. Player One's Turn"});
    }

    // A pick the rules refuse, or the face-up card picked again, says nothing.
    void picksThatTurnNothingSayNothing() {
        GameFixture game;
        game.start();
        game.host.announcements.clear();
        // Only this first pick turns a card. The next repeats it, and the last two lie just
        // outside the valid positions, 1 to kPositions, so the count stays at 1.
        game.engine.PickCard(5);
        game.engine.PickCard(5);
        game.engine.PickCard(0);
        game.engine.PickCard(kPositions + 1);
        QCOMPARE(game.host.announcements.size(), 1);
        // Position 6 would be a legal second card, so the busy flag alone makes the engine refuse
        // it. The card must also still be face down, not merely turned in silence.
        TurnEngineTestAccess::busy(game.engine) = true;
        game.engine.PickCard(6);
        QCOMPARE(game.host.announcements.size(), 1);
        QCOMPARE(game.cards(6, CardFaceDown), 1);
    }

    void theComputersCardsAreAnnounced() {
        GameFixture game;
        // The kinds are set before the start, since the opening announcement already names the
        // computer, Chip, as the first to play.
        game.setKinds(PlayerKind::Computer, PlayerKind::Person);
        game.start();
        // Four messages cover the deal, two cards and the outcome. The check also guards the
        // indexes below, as QVERIFY leaves the test if the messages do not come in time.
        QVERIFY(game.host.runUntil([&] { return game.host.announcements.size() >= 4; }, 60));
        const QStringList& said = game.host.announcements;
        QCOMPARE(said[0], QStringLiteral("New deal. Chip's Turn"));
        // No cards are laid in this test, so the expected words are built from what was dealt at
        // the two positions the computer picked, in the order it turned them.
        const auto first = game.session.computer().computerPick()[0];
        const auto second = game.session.computer().computerPick()[1];
        QCOMPARE(said[1],
                 "Chip turns the " + faceName(game.cards(first, CardValue), CardForm::Turned));
        QCOMPARE(said[2],
                 "Chip turns the " + faceName(game.cards(second, CardValue), CardForm::Turned));
        // Either outcome is possible. After a pair only the start of the message is compared, up
        // to the score of 2; a miss hands the turn to the person, Player Two.
        if (game.cards(first, CardRank) == game.cards(second, CardRank))
            QVERIFY2(said[3].startsWith("Pair of " + pairName(game.cards(first, CardRank)) +
                                        " taken. Chip : 2"),
                     qPrintable(said[3]));
        else
            QCOMPARE(said[3], QStringLiteral("No match. Player Two's Turn"));
    }
};

// This main creates a QCoreApplication but no GUI: translations need an application object, while
// no window is opened.
QTEST_GUILESS_MAIN(AnnouncementsTest)
#include "test_announcements.moc"
